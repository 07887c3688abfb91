#pragma once

// KeyKamro: a small window that stays on top and shows, for every key pressed in it, the
// key code, the character code, the character and the key's name, and collects keys
// into a SendKeys command that goes to the clipboard or into the active code window.
// Modeless: toolbar button 5 shows it, a second press unloads it.

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "runtime/add_in_window.h"

class QLabel;
class QPushButton;
class QScrollBar;

class Form_KeyKamro : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 3000;

    Form_KeyKamro();

    // The SendKeys form of one key: the key's text and the modifier it stands for.
    static void Scan2String(int keyCode, std::string& keyText, std::string& modifierText);
    // Modifier text and key text of one key.
    static std::string Keys_Last(int keyCode);
    // The SendKeys form of every key held down now.
    static std::string Keys_Akt();
    static std::string GetKeyText(int keyCode);
    // Inserts text as a new line above the cursor of the active code window.
    static void Insert_Code(const std::string& text);

    void Show_Code(int row, const std::string& value);
    void Clear_Code();
    void Show_String(const std::string& text);
    // What value field row (0 to 3) shows.
    const std::string& codeField(int row) const { return fields_[static_cast<std::size_t>(row)]; }

    int LineHeight = 0;
    std::int32_t LastKeyCode = 0;
    std::string KeysText;
    std::string CommandText;

    // 1 to 7; entry 0 stays empty.
    std::array<QPushButton*, 8> Buttons{};
    QScrollBar* FocusCtrl;
    QLabel* Image_VBP;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void Form_KeyDown(int keyCode);
    void Form_KeyPress(int keyAscii);
    void Buttons_Click(int index);
    int x(double fraction) const;
    int y(double lines) const;

    std::array<std::string, 4> fields_;
};
