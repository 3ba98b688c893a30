/*
 * Builds the missile program's two shipped example sets, each a file name, a title and an ordered
 * list of example records. Launches fills a payload with a list of launch entries, an atmosphere
 * height and whether the shots fly one after another or together. Record wraps such a payload with
 * its name and comment and takes the record's count from the number of launches. DefaultShots is
 * shared by the first basic example and by the extended set's kilometre variant.
 */
#include "MissileExampleSets.h"

namespace mis::shipped {

namespace {

orr::ExampleRecord Record(const std::string& name, const std::string& comment, MissileExamplePayload p)
{
    orr::ExampleRecord r;
    // A trailing space is appended to every name.
    r.Name = name + " ";
    r.Comment = comment;
    // The size is read before the payload is moved on the next line; it is narrowed to int16_t, so
    // a record's launch count must stay within that range.
    r.Count = int16_t(p.Launches.size());
    r.Payload = std::move(p);
    return r;
}

// By default there is no atmosphere, height 0, and the shots fly one after another.
MissileExamplePayload Launches(std::vector<LaunchEntry> list, double atmosphere = 0, bool sequential = true)
{
    MissileExamplePayload p;
    p.Launches = std::move(list);
    p.AtmosphereHeight = atmosphere;
    p.Sequential = sequential;
    return p;
}

MissileExamplePayload DefaultShots()
{
    std::vector<LaunchEntry> l;
    // Only the fourth field varies, over the five speeds named in the first example's comment; the
    // other fields are the same for every shot.
    for (double v : {0.7, 0.85, 1.0, 1.15, 1.25}) l.push_back({0, 45, 0, v, 1});
    // The thin atmosphere of the first example is a height of 0.02.
    return Launches(l, 0.02);
}

} // namespace

Set BasicSet()
{
    // Records start empty and are appended in the order they are offered.
    Set s{"missl_p1.dat", "Basic Set of Examples", {}};
    s.Records.push_back(Record(
        "Five shots at 45 degrees",
        "Five missiles leave the same point at 45 degrees to the vertical through a thin atmosphere, each faster "
        "than the one before (0.7 to 1.25 circular velocities). All five fall back to the ground; watch the range "
        "grow with the speed.",
        DefaultShots()));
    {
        std::vector<LaunchEntry> l;
        // All six shots share a third field of 0.1, matching the mountain a tenth of a radius
        // high, and keep the default atmosphere height of 0.
        for (double v : {0.5, 0.8, 0.95, 1.0, 1.2, 1.45}) l.push_back({0, 90, 0.1, v, 0});
        s.Records.push_back(Record(
            "Newton's cannon",
            "Horizontal shots from a mountain a tenth of the planet's radius high, without air, ever faster. The "
            "slow ones fall to the ground, ever farther away; at the circular velocity (1.0) the shot circles the "
            "planet at the mountain's height; at 1.2 it climbs on an ellipse and comes back to the mountain; at "
            "1.45, above the escape velocity, it leaves the planet for good.",
            Launches(l)));
    }
    {
        std::vector<LaunchEntry> l;
        // Only the second field varies, from 15 to 75 in steps of 15, at a common speed of 0.9;
        // passing false makes all five fly at once.
        for (double th : {15.0, 30.0, 45.0, 60.0, 75.0}) l.push_back({0, th, 0, 0.9, 0});
        s.Records.push_back(Record(
            "A family and its envelope",
            "Five shots at the same speed (0.9) in different directions, all at once and without air. Every "
            "trajectory touches the red ellipse, the envelope of the family: no shot at this speed reaches beyond "
            "it. The empty foci of the trajectories lie on the magenta circle.",
            Launches(l, 0, false)));
    }
    s.Records.push_back(Record(
        "Straight up",
        "A missile launched vertically at 0.9 circular velocities, without air. It rises to its apex, 2a from the "
        "planet's centre (1.68 planet radii), stops there and falls back onto its launch point.",
        Launches({{0, 0, 0, 0.9, 0}})));
    s.Records.push_back(Record(
        "A satellite at a height",
        "A satellite launched horizontally at the circular velocity one planet radius above the ground. It keeps "
        "its height all the way round and comes back to its start after one period, 2.83 times the period of the "
        "low orbit.",
        Launches({{0, 90, 1, 1.0, 0}})));
    s.Records.push_back(Record(
        "With and without air",
        "The same shot twice: first in vacuum, then through an atmosphere with a strong drag. The air takes energy "
        "from the missile, so the second one falls much nearer.",
        Launches({{0, 60, 0, 0.95, 0}, {0, 60, 0, 0.95, 2}}, 0.05)));
    s.Records.push_back(Record(
        "Escape",
        "A probe launched from half a planet radius above the ground at 1.5 local circular velocities, more than "
        "the escape velocity (1.414). It leaves along a hyperbola and never comes back.",
        Launches({{0, 45, 0.5, 1.5, 0}})));
    return s;
}

Set ExtendedSet()
{
    Set s{"missl_p2.dat", "Extended Set of Examples", {}};
    s.Records.push_back(Record(
        "Decay of a low orbit",
        "A satellite on a circular orbit 0.15 planet radii high, in the thin top of the atmosphere. The drag is "
        "small, but it never stops: the satellite loses height turn after turn and at last falls.",
        Launches({{0, 90, 0.15, 1.0, 0.2}}, 0.02)));
    {
        std::vector<LaunchEntry> l;
        // k from -5 to 6 gives twelve directions 30 degrees apart, from -150 to 180.
        for (int k = -5; k <= 6; ++k) l.push_back({0, 30.0 * k, 0.5, 1.1, 0});
        s.Records.push_back(Record(
            "Fireworks",
            "Twelve shots in all directions from a tower half a planet radius high, at 1.1 local circular "
            "velocities, all at once and without air. The shots aimed at the ground hit it; the others fly on "
            "ellipses, all inside the red envelope of the family.",
            Launches(l, 0, false)));
    }
    MissileExamplePayload si = DefaultShots();
    // The copy keeps the same shots and switches off natural units, which the comment describes as
    // kilometres, km/s and clock time.
    si.NaturalUnits = false;
    s.Records.push_back(Record(
        "The five shots in kilometres",
        "The five shots at 45 degrees of the basic set, with heights in kilometres, speeds in km/s and the time in "
        "hours, minutes and seconds. The slowest leaves at 5.5 km/s and lands after about twenty minutes.",
        si));
    return s;
}

} // namespace mis::shipped
