// The suite's one list of programs. The launcher builds its rows and buttons
// from it, and the program starter accepts no name that is not in it. Adding
// a program is one row here (and its folder under programs/).
#pragma once

#include <QStringList>

#include <string_view>

namespace orr {

// One item of the launcher's menu.
//  - An item without a file heads its row: its title and description are the
//    row's. A head with a help topic opens help at that topic (the tutorial);
//    a head without one opens the row's frame of buttons, one for each item
//    with a file in that row, in the order of the table.
//  - An item with a file in a row without a head is the row itself: the row
//    shows its title and description and starts it.
//  - In a frame, `title` is the button's caption (its blanks belong to it) and
//    `description` replaces the summary while the button has the focus; an
//    empty one leaves the row's summary.
struct ProgramItem {
    std::string_view file;        // lower-case file name in the program folder
    std::string_view title;
    int row;                      // the launcher's row, 0 at the top
    int helpTopic;                // for a head that opens help
    std::string_view description;
};

inline constexpr ProgramItem ProgramTable[] = {
    {"", "Tutorial and Overview of the Programs", 0, 50,
     "Tutorial explains the simulated phenomena on numerous examples.  "
     "A review of the programs shows their possibilities.  "
     "The material is presented as a hypertext with links."},
    {"", "Kepler's Laws", 1, 0,
     "Illustrations of Kepler's laws by the simulation of motion in the "
     "inverse square gravitational field.  Experimental "
     "verification of these laws in various conditions."},
    {"ellipsolaw", "&First  Law     ", 1, 0, ""},
    {"arealaw", "&Second Law ", 1, 0, ""},
    {"harmolaw", "&Third Law     ", 1, 0, ""},
    {"velocurve", "Hodograph of the Velocity Vector", 2, 0,
     "The program shows the Keplerian motion, and simultaneously "
     "draws the trajectory in velocity space  (hodograph of the "
     "velocity vector)."},
    {"missile", "Missiles and Satellites", 3, 0,
     "This program allows you to launch a missile or a satellite "
     "(or a family of satellites) from an arbitrary point "
     "with an arbitrary initial velocity.  The air "
     "resistance can be included."},
    {"precess", "Precession of an Equatorial Orbit", 4, 0,
     "The program simulates the orbital motion of an equatorial satellite "
     "around a non-spherical planet whose mass distribution "
     "has axial symmetry (around an oblate or a prolate planet)."},
    {"thrustorb", "Orbital Maneuvers and Relative Motion", 5, 0,
     "This program allows you to execute various maneuvers in space orbits, "
     "and to study the relative motion of orbiting bodies."},
    {"", "Two-Body and Many-Body Problems", 6, 0,
     "Interesting phenomena are found "
     "in systems of several bodies moving under the "
     "mutual gravitational forces.  A double star, "
     "a planet with a satellite, and a planetary system are simulated."},
    {"double", "&Double Star              ", 6, 0,
     "The program simulates the motion of a binary star components and displays "
     "the motion either in the center-of-mass frame of reference or in an "
     "arbitrary inertial frame of reference."},
    {"three", "&Planet with a Satellite", 6, 0,
     "The program deals with the restricted three-body problem: a satellite "
     "orbiting the planet that orbits a star. "
     "Exact particular solutions (satellites at libration points, etc.) "
     "are also illustrated."},
    {"circumbin", "Dbl. &Star and a Planet", 6, 0,
     "The program simulates possible motions of an inner or an outer planet "
     "orbiting a double star (various examples of the restricted "
     "three-body problem)."},
    {"multorb", "Planetary Syste&m       ", 6, 0,
     "An arbitrary system of planets orbiting a star is simulated (an example "
     "of the non-restricted many-body problem).  Multiple stars are "
     "also simulated."},
};

// The number of rows of the launcher.
constexpr int ProgramRowCount()
{
    int n = 0;
    for (const ProgramItem& p : ProgramTable)
        if (p.row + 1 > n) n = p.row + 1;
    return n;
}

// The head of a row, or nullptr when the row is a program of its own.
constexpr const ProgramItem* RowHead(int row)
{
    for (const ProgramItem& p : ProgramTable)
        if (p.row == row && p.file.empty()) return &p;
    return nullptr;
}

// The program a row starts itself, or nullptr when its head opens help or a
// frame (or there is no such row).
constexpr const ProgramItem* RowProgram(int row)
{
    if (RowHead(row)) return nullptr;
    for (const ProgramItem& p : ProgramTable)
        if (p.row == row) return &p;
    return nullptr;
}

// The item that gives a row its title and description: its head, or else its
// program. The row must exist.
constexpr const ProgramItem& RowItem(int row)
{
    const ProgramItem* h = RowHead(row);
    return h ? *h : *RowProgram(row);
}

// Whether a row's head opens a frame of buttons.
constexpr bool RowOpensFrame(int row)
{
    const ProgramItem* h = RowHead(row);
    return h && h->helpTopic == 0;
}

// The number of buttons in a row's frame, and the k-th of them.
constexpr int FrameButtonCount(int row)
{
    if (!RowOpensFrame(row)) return 0;
    int n = 0;
    for (const ProgramItem& p : ProgramTable)
        if (p.row == row && !p.file.empty()) ++n;
    return n;
}
// The button must exist.
constexpr const ProgramItem& FrameButton(int row, int k)
{
    const ProgramItem* found = nullptr;
    for (const ProgramItem& p : ProgramTable)
        if (p.row == row && !p.file.empty() && k-- == 0) {
            found = &p;
            break;
        }
    return *found;
}

// The file names of every program in the table: the names the starter may start.
QStringList ProgramFileNames();
bool IsListedProgram(const QString& name);

} // namespace orr
