#pragma once

class QWidget;

// Window functions of the add-in.
namespace UPs_hWnd {

// Makes the window topmost without moving or resizing it; non-zero on success.
long SetFormOnTop(QWidget& window);

}  // namespace UPs_hWnd
