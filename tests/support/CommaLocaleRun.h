// A program's windows in a comma locale beside the same windows in the C
// locale. `WindowsLocale` puts the C library and the toolkit into one locale
// for a scope, so that the program's start-up test (DecimalCommaTest) finds
// it as a user's program does; `ScreenNumbers` is what the windows show:
// every box's and caption's text, with the decimal commas read as points,
// and every picture. Two runs that compute the same show the same.
#pragma once

#include "BoxRecorder.h"
#include "CommaLocale.h"
#include "Numbers.h"
#include "PictureBox.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

class WindowsLocale {
public:
    // comma: de_DE.UTF-8 (skipped, or failed in CI, where it is missing);
    // otherwise the C locale, whatever the environment says.
    explicit WindowsLocale(bool comma) : savedQt_(QLocale())
    {
        if (comma) {
            comma_ = std::make_unique<CommaLocale>();
            ready_ = comma_->ready();
            if (ready_) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        } else {
            const char* was = std::setlocale(LC_ALL, nullptr);
            savedC_ = was ? was : "C";
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(QLocale::c());
            ready_ = true;
        }
    }
    ~WindowsLocale()
    {
        QLocale::setDefault(savedQt_);
        if (!savedC_.empty()) std::setlocale(LC_ALL, savedC_.c_str());
        orr::DecimalComma = false;
    }
    WindowsLocale(const WindowsLocale&) = delete;
    WindowsLocale& operator=(const WindowsLocale&) = delete;
    bool ready() const { return ready_; }

private:
    QLocale savedQt_;
    std::string savedC_;
    std::unique_ptr<CommaLocale> comma_;
    bool ready_ = false;
};

// A text as the C locale shows it: a comma between digits is a decimal
// comma (a comma that separates words is followed by a blank).
inline QString WithPoints(QString text)
{
    static const QRegularExpression decimal(QStringLiteral("(\\d|^|[\\s(-]),(?=\\d)"));
    return text.replace(decimal, QStringLiteral("\\1."));
}

// True when a text writes a number with a decimal point.
inline bool HoldsDecimalPoint(const QString& text)
{
    static const QRegularExpression point(QStringLiteral("(\\d|^|[\\s(-])\\.\\d"));
    return point.match(text).hasMatch();
}

struct ScreenNumbers {
    std::vector<QString> texts;
    std::vector<QString> withPoints; // texts that show a decimal point
    std::vector<QImage> pictures;
    std::vector<double> values; // the model's numbers, compared to the last bit

    // What the windows show now, in the order they were built.
    static ScreenNumbers Of(std::initializer_list<QWidget*> windows)
    {
        ScreenNumbers s;
        for (QWidget* w : windows) {
            if (!w) continue;
            for (QObject* o : w->findChildren<QObject*>()) {
                if (auto* box = qobject_cast<QLineEdit*>(o)) s.add(o->objectName(), box->text());
                else if (auto* label = qobject_cast<QLabel*>(o)) s.add(o->objectName(), label->text());
                else if (auto* list = qobject_cast<QListWidget*>(o))
                    for (int i = 0; i < list->count(); ++i) s.add(o->objectName(), list->item(i)->text());
                else if (auto* picture = dynamic_cast<orr::PictureBox*>(o)) s.pictures.push_back(picture->keptImage().copy());
            }
        }
        return s;
    }
    void add(const QString& name, const QString& text)
    {
        texts.push_back(name + QStringLiteral(": ") + WithPoints(text));
        if (HoldsDecimalPoint(text)) withPoints.push_back(name + QStringLiteral(": ") + text);
    }
    // The texts of the message boxes shown, as the C locale writes them.
    void AddBoxes(const BoxRecorder& boxes)
    {
        for (const auto& c : boxes.calls) add(QStringLiteral("box"), c.text);
    }
};

// The same read-outs up to the separator, and the same pictures.
inline void ExpectSameScreen(const ScreenNumbers& inC, const ScreenNumbers& inComma)
{
    EXPECT_EQ(inC.texts, inComma.texts);
    ASSERT_EQ(inC.pictures.size(), inComma.pictures.size());
    for (size_t i = 0; i < inC.pictures.size(); ++i) {
        const QImage& a = inC.pictures[i];
        const QImage& b = inComma.pictures[i];
        ASSERT_EQ(a.size(), b.size()) << "picture " << i;
        // A number printed on a picture shows its own separator: the
        // pictures may differ only in spots of a separator's size.
        std::vector<QRect> spots;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                const QRect dot(x, y, 1, 1);
                auto near = std::find_if(spots.begin(), spots.end(),
                                         [&](const QRect& r) { return r.adjusted(-1, -1, 1, 1).intersects(dot); });
                if (near == spots.end()) spots.push_back(dot);
                else *near |= dot;
            }
        for (const QRect& r : spots)
            EXPECT_TRUE(r.width() <= 3 && r.height() <= 5)
                << "picture " << i << " differs at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    EXPECT_EQ(inC.values, inComma.values);
}

// A text typed with the locale's separator.
inline QString Typed(const char* withPoint, bool comma)
{
    QString t = QString::fromLatin1(withPoint);
    if (comma) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// `show(comma)` starts the program in one locale, does what the user does
// and returns the screen; in the comma locale it is the C locale's.
template <class Show>
void ExpectSameInBothLocales(Show show)
{
    ScreenNumbers inC, inComma;
    {
        WindowsLocale c(false);
        inC = show(false);
        EXPECT_FALSE(orr::DecimalComma);
    }
    {
        WindowsLocale comma(true);
        if (!comma.ready()) return;
        inComma = show(true);
        EXPECT_TRUE(orr::DecimalComma) << "the program's start-up test did not find the comma";
        // Every number on the screen is written with the comma.
        EXPECT_TRUE(inComma.withPoints.empty())
            << QStringList(inComma.withPoints.begin(), inComma.withPoints.end()).join(QStringLiteral(" | ")).toStdString();
    }
    ExpectSameScreen(inC, inComma);
}
