#pragma once

// The pictures of the ErrorKamro wizard, drawn rather than loaded: the side picture of
// its first and last page, and its grid pointers.

#include <QPixmap>

namespace errorkamro {

// A shield with a tick, for the introduction and the last page.
QPixmap wizardPicture(int width, int height);

// The grid's pointers, 32 x 32: 0 over the header, module rows and names (a pointing
// arrow over a table), 1 over a cell that can get an entry (a red plus), 2 over a cell
// whose entry can go (a blue minus).
QPixmap gridPointer(int index);

}  // namespace errorkamro
