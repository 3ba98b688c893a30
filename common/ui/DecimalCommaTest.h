#pragma once

namespace orr {

// The start-up test: sets DecimalComma when the user's locale does not write
// 1.2 in the pattern "#.#" as a text that reads back as 1.2. Returns the flag.
bool DecimalCommaTest();

} // namespace orr
