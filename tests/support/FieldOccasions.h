// A numeric field put through one of the moments at which its box is
// rewritten, as the user brings it about: the bar moved, a value typed and
// the box left (accepted or refused with the range message), the box emptied
// and left. The box's text afterwards is what a format table checks.
#pragma once

#include "NumericField.h"
#include "Typing.h"

#include <QString>

enum class Occasion { Bar, Typed, Emptied };

// `input` is the bar's value for Bar, the keys for Typed.
inline QString BoxAfter(orr::NumericField* f, Occasion o, const char* input = "")
{
    switch (o) {
    case Occasion::Bar:
        f->bar()->setValue(QString::fromLatin1(input).toInt());
        break;
    case Occasion::Typed:
        TypeInto(f->textBox(), input);
        f->check();
        break;
    case Occasion::Emptied:
        TypeInto(f->textBox(), "");
        f->check();
        break;
    }
    return f->textBox()->text();
}
