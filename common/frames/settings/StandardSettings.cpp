/*
 * Builds the default settings design, the double star with a planet, once on first use and returns
 * a constant reference to it. The eight rows follow the order of SettingsRow, and captions,
 * frames, options and help items are filled into the same SettingsDesign, which a program copies
 * and then changes where it differs.
 */
#include "StandardSettings.h"

namespace orr::frames {

const SettingsDesign& StandardSettingsDesign()
{
    // The lambda runs only on the first call, and every later call returns this same object.
    static const SettingsDesign d = [] {
        SettingsDesign d;
        d.caption = QStringLiteral("Double Star with a Planet -- Settings");
        d.left = 345;
        d.top = 1545;
        d.width = 7590;
        d.height = 5880;
        d.helpContext = 88;
        // Bar position is value times factor. The mass ratio's 0..10000 over 10000 gives 0..1, and
        // the angles' -18000..18000 over 100 give -180..180 degrees. The heavier star's radius,
        // 1000..10000 over 100000, gives 0.01..0.1, the bounds its refusal text names. The
        // distance row's empty caption leaves its label to the start frame.
        const SettingsRowDesign rows[RowCount] = {
            {"Ratio of Stars' Masses:", "(the lighter star to heavier one)",
             " Ratio of masses m/M (lighter star to heavier) ", 0, 10000, 10000, "0.0###", false, 600},
            {"Velocity of the Stars:", "(in units of the circular velocity)",
             " Initial transverse velocity (in units of the circular velocity) ", 3000, 13000, 10000, "##0.0##", false,
             1080},
            {"", "(in units of the star--star distance)", "  Distance of the planet (ratio to star-star distance) ", 0,
             30000, 1000, "##0.0####", false, 3000},
            {"Planet's Angular Position:", "(degrees from the line star--star)",
             " Angular position of the planet relative star-star line  ", -18000, 18000, 100, "##0.0", true, 3480},
            {"Planet's Initial Velocity:", "", " Initial velocity of the planet ", 0, 15000, 10000, "##0.0##", false,
             3960},
            {"Direction of the Velocity:", "(in degrees from the radius) ",
             " Direction of the initial velocity of the planet ", -18000, 18000, 100, "##0.0", true, 4440},
            {"Radius of the Heavier Star:", "(in units of the star--star distance)",
             " Radius of the heavier star (ratio to star-star distance) ", 1000, 10000, 100000, "0.0####", false, 4920},
            {"Radius of the Lighter Star:", "in units of the star--star distance)",
             " Radius of the lighter star (ratio to star-star distance) ", 500, 10000, 100000, "0.0####", false, 5400},
        };
        // A C array cannot be assigned as a whole, so the rows are copied one at a time.
        for (int row = 0; row < RowCount; ++row) d.rows[row] = rows[row];
        d.checkCenter = {QStringLiteral("Center-of-&Mass Frame"), 4260};
        d.checkGeo = {QStringLiteral("&Lighter Star Frame"), 4530};
        d.checkHelio = {QStringLiteral("Heavier &Star Frame"), 4800};
        d.frameCaption = QStringLiteral("Define position and velocity of the planet relative to:");
        d.optionCenter = {QStringLiteral("&Center-of-Mass (C-of-M) frame of reference"), 276};
        d.optionGeo = {QStringLiteral("Lighter star (&upper) frame of reference"), 540};
        d.optionHelio = {QStringLiteral("Heavier star (&lower) frame of reference"), 816};
        d.okToolTip = QStringLiteral(" Accept and start the simulation ");
        // Indexed by start-frame code, and both stars' frames share one label.
        d.distanceLabels[StartFrameGeo] = QStringLiteral("Planet -- Star Distance:");
        d.distanceLabels[StartFrameHelio] = QStringLiteral("Planet -- Star Distance:");
        d.distanceLabels[StartFrameCenter] = QStringLiteral("Planet -- C-of-M Distance:");
        d.loadUnitsText = QStringLiteral("(in units of the planet's circ. vel.)");
        d.starRadiusRefusal =
            QStringLiteral("Admissible values are between 0.01 and 0.1 (in units of the Star -- Star distance).");
        // Taken from the module, so the window shows the module's own sentence for a start at a
        // star's centre.
        d.startAtBodyMessage = QString::fromStdString(StartAtStarMessage);
        // The third field is the check mark at start. The time marks come only as the counts item,
        // so this design has no MarksFlag entry.
        d.options = {{SettingsOption::Dark, "&Dark Sky", true},
                     {SettingsOption::Stars, "&Stars in the Sky", true},
                     {SettingsOption::Head, "&Bright Head", false},
                     {SettingsOption::Oscul, "&Osculating Orbit", true},
                     {SettingsOption::Traces, "&Traces", true},
                     {SettingsOption::Thick, "Thick &Curves", false},
                     {SettingsOption::Sounds, "So&unds", true},
                     {SettingsOption::MarksCounts, "Time &Marks ...", false}};
        // helpIsItem stays false, so the menu lists both items, and topic 88 is also the window's
        // help context.
        d.helpItems = {{QStringLiteral("How &To ..."), 100}, {QStringLiteral("&Help on Physics"), 88}};
        return d;
    }();
    return d;
}

} // namespace orr::frames
