// circumbin: a massless planet in the field of a double star.
#include "CircumbinProgram.h"
#include "RunProgram.h"

int main(int argc, char** argv)
{
    return orr::RunProgram<circumbin::CircumbinProgram>(argc, argv, QStringLiteral("circumbin"));
}
