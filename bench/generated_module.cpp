/*
 * Builds the text of a Visual Basic module in memory: a header of four lines, as many procedures
 * as surely fit, then comment lines up to the requested length. The result depends only on the two
 * arguments, so equal calls give equal text.
 */
#include "generated_module.h"

#include <algorithm>

namespace bench {

namespace {

// One procedure of 25 lines: comments above it, a continued declaration, a loop, a
// label, a Select Case with a comment before its first Case, and directives.
std::string procedureText(int number) {
    std::string name = "Procedure" + std::to_string(number);
    const char* kinds[] = {"Function", "Sub", "Property Get"};
    std::string kind = kinds[number % 3];
    // A Property Get is closed by End Property, so the closing keyword can differ from the
    // declared kind.
    std::string word = kind == "Property Get" ? "Property" : kind;
    std::string text = "' " + name + " adds the values of a list\r\n";
    text += "Public " + kind + " " + name + "(ByVal first As Long, _\r\n";
    text += "    ByVal last As Long)" + std::string(word == "Sub" ? "" : " As Long") + "\r\n";
    text += "    Dim i As Long, total As Long\r\n";
    text += "    For i = first To last\r\n";
    text += "        If i Mod 2 = 0 Then\r\n";
    text += "            total = total + i * 2\r\n";
    text += "        Else\r\n";
    text += "            total = total + i\r\n";
    text += "        End If\r\n";
    text += "    Next i\r\n";
    text += "Again:\r\n";
    text += "    Select Case total\r\n";
    text += "        ' what the total says\r\n";
    text += "        Case Is < 0: Debug.Print \"negative\"\r\n";
    text += "        Case 0\r\n";
    text += "            total = 1: GoTo Again\r\n";
    text += "        Case Else: m_count = m_count + 1\r\n";
    text += "    End Select\r\n";
    text += "#If DEBUG Then\r\n";
    text += "    Debug.Print \"done\"\r\n";
    text += "#End If\r\n";
    // A Sub returns nothing and so lacks this line, which makes it 24 lines long instead of 25.
    if (word != "Sub") text += "    " + name + " = total\r\n";
    text += "End " + word + "\r\n";
    text += "\r\n";
    return text;
}

}  // namespace

std::string generatedModuleText(int number, int lines) {
    std::string text = "Attribute VB_Name = \"Module" + std::to_string(number) + "\"\r\n";
    text += "Option Explicit\r\nPrivate m_count As Long\r\n\r\n";
    int written = 4;
    // No procedure is longer than 25 lines, so this loop cannot pass the limit. For 1,000 lines,
    // 40 procedures bring the count to 991 and nine comment lines fill the rest. A limit below 4
    // still yields the four header lines.
    for (int proc = 0; written + 25 <= lines; ++proc) {
        std::string procedure = procedureText(proc);
        text += procedure;
        written += static_cast<int>(std::count(procedure.begin(), procedure.end(), '\n'));
    }
    for (; written < lines; ++written)
        text += "' end of module\r\n";
    return text;
}

}  // namespace bench
