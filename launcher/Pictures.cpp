/*
 * Paints the launcher's pictures with QPainter onto new RGB32 images of the size the caller asks
 * for. Each picture starts with a sky, either a gradient or plain black, and then a star field.
 * The star field comes from a generator with a fixed seed, so the same size always gives the same
 * stars. The helpers glow, orbit, onOrbit and planet share one geometry: orbit draws an ellipse
 * whose focus sits on a given point, and onOrbit returns the point at an eccentric anomaly E on
 * that same tilted ellipse. Later drawing covers earlier drawing, so the order of the calls sets
 * what lies in front.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

namespace launcher {

namespace {

constexpr double Pi = 3.14159265358979;

// Each star takes five draws from the generator, in a fixed order: x, y, brightness, tint and
// size. Reordering them would change every field.
void starField(QPainter& p, QSize size, int count, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        double x = u(gen) * size.width(), y = u(gen) * size.height();
        // u stays below 1, so int(u * 115) is at most 114 and the brightness falls between 140 and
        // 254.
        int b = 140 + int(u(gen) * 115);
        double tint = u(gen);
        QColor c(b, b, std::min(255, b + int(tint * 40)));
        // About 15% of the stars have a tint above 0.85; these lose the bluish cast and take a
        // warmer colour.
        if (tint > 0.85) c = QColor(b, int(b * 0.85), int(b * 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        double r = u(gen) < 0.1 ? 1.3 : 0.6;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// The inner colour is solid out to 35% of the radius and then fades to the outer colour. An outer
// colour with zero alpha lets the edge blend into what lies beneath.
void glow(QPainter& p, QPointF c, double r, QColor inner, QColor outer)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, inner);
    g.setColorAt(0.35, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// The ellipse has b = a * sqrt(1 - e^2), and its centre lies c = a * e from the focus. With a =
// 100 and e = 0.6, b = 80 and c = 60. Translating to the focus before rotating makes the tilt turn
// the ellipse about the focus. At e = 0 the orbit is a circle of radius a centred on the focus.
void orbit(QPainter& p, QPointF focus, double a, double e, double tiltDeg, QColor color, double width = 1)
{
    double b = a * std::sqrt(1 - e * e);
    double c = a * e;
    p.save();
    p.translate(focus);
    p.rotate(tiltDeg);
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-c, 0), a, b);
    p.restore();
}

QPointF onOrbit(QPointF focus, double a, double e, double tiltDeg, double E)
{
    double b = a * std::sqrt(1 - e * e);
    // The point is measured from the focus: at E = 0 it is the pericentre, a(1 - e) away along the
    // tilt direction.
    double x = a * std::cos(E) - a * e, y = b * std::sin(E);
    double t = tiltDeg * Pi / 180;
    // This rotation has the same sign as QPainter::rotate in orbit(), so the point lies on the
    // drawn ellipse.
    return focus + QPointF(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t));
}

void planet(QPainter& p, QPointF c, double r, QColor base)
{
    // The highlight is offset up and to the left by 0.4 r, and the gradient spreads over 1.4 r, so
    // the ball darkens toward its lower right rim.
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.4);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(300));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

} // namespace

QImage TitlePicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(8, 10, 36));
    sky.setColorAt(0.6, QColor(2, 3, 14));
    sky.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(img.rect(), sky);
    // 420 stars with a fixed seed, so the title looks the same each time it is drawn.
    starField(p, size, 420, 1993);

    const double w = size.width(), h = size.height();
    // A faint band of the galaxy across the sky.
    QLinearGradient band(0, h * 0.95, w, h * 0.1);
    band.setColorAt(0, QColor(60, 50, 90, 0));
    band.setColorAt(0.5, QColor(70, 60, 110, 45));
    band.setColorAt(1, QColor(60, 50, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // A slanted band runs from the lower left to the upper right. Its gradient is transparent at
    // both ends.
    QPainterPath strip;
    strip.moveTo(0, h * 0.85);
    strip.lineTo(w * 0.9, 0);
    strip.lineTo(w, 0);
    strip.lineTo(w, h * 0.12);
    strip.lineTo(w * 0.1, h);
    strip.lineTo(0, h);
    strip.closeSubpath();
    p.drawPath(strip);

    // The sun at the lower left with a family of orbits around it.
    QPointF sun(w * 0.17, h * 0.66);
    glow(p, sun, h * 0.16, QColor(255, 240, 170), QColor(255, 120, 0, 0));
    // a, e and tilt are passed to orbit(); c is the colour of the orbit line; E is the eccentric
    // anomaly where the body sits; r is the body's radius; body is its colour.
    struct O { double a, e, tilt; QColor c; double E, r; QColor body; };
    const O orbits[] = {
        {h * 0.13, 0.05, -20, QColor(120, 160, 255, 150), 1.0, 2.5, QColor(190, 190, 200)},
        {h * 0.22, 0.10, -18, QColor(120, 160, 255, 140), 4.2, 3.5, QColor(230, 180, 110)},
        {h * 0.34, 0.08, -16, QColor(120, 200, 255, 140), 5.6, 4.5, QColor(70, 130, 230)},
        {h * 0.50, 0.12, -14, QColor(255, 150, 120, 130), 0.9, 4.0, QColor(210, 90, 60)},
        {h * 0.95, 0.55, -12, QColor(200, 200, 255, 110), 2.3, 2.0, QColor(220, 240, 255)},
    };
    for (const O& o : orbits) orbit(p, sun, o.a, o.e, o.tilt, o.c, 1.2);
    // Every orbit line is drawn before any body, so no line crosses a planet.
    for (const O& o : orbits) planet(p, onOrbit(sun, o.a, o.e, o.tilt, o.E), o.r, o.body);

    // A comet on the eccentric orbit, its tail pointing away from the sun.
    QPointF comet = onOrbit(sun, orbits[4].a, orbits[4].e, orbits[4].tilt, orbits[4].E);
    QPointF away = comet - sun;
    // The comet lies at least a(1 - e) from the sun, so this length is not zero for a picture with
    // some height.
    away /= std::hypot(away.x(), away.y());
    QLinearGradient tail(comet, comet + away * h * 0.18);
    tail.setColorAt(0, QColor(220, 240, 255, 200));
    tail.setColorAt(1, QColor(220, 240, 255, 0));
    p.setBrush(tail);
    // side is the unit normal to away. The tail is 5 pixels wide at the head and widens to 14
    // pixels, unevenly (+9/-5), at 0.18 h.
    QPointF side(-away.y(), away.x());
    QPainterPath tp;
    tp.moveTo(comet + side * 2.5);
    tp.lineTo(comet + away * h * 0.18 + side * 9);
    tp.lineTo(comet + away * h * 0.18 - side * 5);
    tp.lineTo(comet - side * 2.5);
    tp.closeSubpath();
    p.drawPath(tp);

    // A ringed giant at the upper right.
    QPointF giant(w * 0.86, h * 0.2);
    double gr = h * 0.075;
    // The ring is drawn twice. The whole ellipse goes behind the planet; after the planet is
    // painted, the lower half is drawn again so the ring appears to pass in front.
    p.save();
    p.translate(giant);
    p.rotate(-18);
    p.setPen(QPen(QColor(220, 200, 150, 180), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), gr * 2.0, gr * 0.55);
    p.restore();
    planet(p, giant, gr, QColor(215, 175, 110));
    p.save();
    p.translate(giant);
    p.rotate(-18);
    p.setPen(QPen(QColor(230, 210, 160, 220), 2.5));
    QRectF ring(-gr * 2.0, -gr * 0.55, gr * 4.0, gr * 1.1);
    // drawArc angles are in sixteenths of a degree. Starting at 180° and spanning 180°
    // counterclockwise covers the lower half in the tilted frame.
    p.drawArc(ring, 180 * 16, 180 * 16);
    p.restore();
    // Its moon.
    planet(p, giant + QPointF(-gr * 2.6, gr * 1.2), gr * 0.18, QColor(200, 200, 210));
    return img;
}

QImage MenuPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    starField(p, size, 40, 7);
    QPointF sun(size.width() * 0.5, size.height() * 0.5);
    double h = size.height();
    orbit(p, sun, h * 0.22, 0, 0, QColor(120, 160, 255), 1);
    orbit(p, sun, h * 0.42, 0.15, -10, QColor(120, 200, 255), 1);
    orbit(p, sun, size.width() * 0.46, 0.05, -5, QColor(255, 150, 120), 1);
    // The glow is drawn after the orbit lines so it softens them near the sun. The innermost line
    // lies within the glow's radius.
    glow(p, sun, h * 0.14, QColor(255, 230, 140), QColor(255, 120, 0, 0));
    planet(p, onOrbit(sun, h * 0.22, 0, 0, 2.0), 2.2, QColor(180, 180, 200));
    planet(p, onOrbit(sun, h * 0.42, 0.15, -10, 5.0), 3.0, QColor(70, 130, 230));
    planet(p, onOrbit(sun, size.width() * 0.46, 0.05, -5, 0.5), 3.0, QColor(210, 90, 60));
    return img;
}

QImage KeplerPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    starField(p, size, 25, 11);
    double a = size.width() * 0.42, e = 0.6;
    double b = a * std::sqrt(1 - e * e);
    // Both axes are scaled by the same factor, so e stays 0.6. For 200 by 100: a = 84 and b = 67.2
    // > 42, so a becomes 52.5 and b becomes 42.
    if (b > size.height() * 0.42) { a *= size.height() * 0.42 / b; b = size.height() * 0.42; }
    QPointF centre(size.width() * 0.5, size.height() * 0.5);
    QPointF focus = centre + QPointF(a * e, 0);
    // A sector swept by the radius vector, as in the second law.
    QPainterPath sector;
    sector.moveTo(focus);
    for (int i = 0; i <= 12; ++i) {
        // E runs from 2.3 to 3.02 in 13 points. y is negated because screen y grows downward. The
        // planet sits at E = 3.02, at the sector's leading edge.
        double E = 2.3 + i * 0.06;
        sector.lineTo(centre + QPointF(a * std::cos(E), -b * std::sin(E)));
    }
    sector.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 220, 150));
    p.drawPath(sector);
    p.setPen(QPen(QColor(0, 255, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, a, b);
    glow(p, focus, 5, QColor(255, 200, 80), QColor(255, 120, 0, 0));
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    // A dotted grey point marks the second, empty focus, mirrored from the sun through the centre.
    p.drawPoint(centre - QPointF(a * e, 0));
    planet(p, centre + QPointF(a * std::cos(3.02), -b * std::sin(3.02)), 2.5, QColor(220, 220, 255));
    return img;
}

QImage ManyBodyPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    starField(p, size, 25, 23);
    QPointF cm(size.width() * 0.5, size.height() * 0.5);
    // Sizes follow the shorter side so every circle fits.
    double h = std::min(size.width(), size.height());
    // Two stars on circles about their common centre of mass (mass ratio 2:1).
    p.setPen(QPen(QColor(255, 160, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cm, h * 0.08, h * 0.08);
    p.setPen(QPen(QColor(120, 180, 255), 1));
    p.drawEllipse(cm, h * 0.16, h * 0.16);
    // A planet further out, around both.
    p.setPen(QPen(QColor(0, 255, 0), 1, Qt::DashLine));
    p.drawEllipse(cm, h * 0.42, h * 0.36);
    // The stars sit on opposite sides of the centre of mass at 0.08 h and 0.16 h. The heavier star
    // is on the smaller circle, and the distances are in the inverse ratio of the masses.
    glow(p, cm + QPointF(-h * 0.08, 0), 6, QColor(255, 220, 150), QColor(255, 120, 0, 0));
    glow(p, cm + QPointF(h * 0.16, 0), 4.5, QColor(200, 220, 255), QColor(80, 120, 255, 0));
    planet(p, cm + QPointF(0, -h * 0.36), 2.5, QColor(100, 200, 120));
    p.setPen(QPen(QColor(160, 160, 160), 1));
    // A small cross marks the centre of mass.
    p.drawLine(cm + QPointF(-3, 0), cm + QPointF(3, 0));
    p.drawLine(cm + QPointF(0, -3), cm + QPointF(0, 3));
    return img;
}

} // namespace launcher
