/*
 * Decodes bytes of an ANSI code page into Unicode, through iconv for the four double-byte pages
 * and as Windows-1252 for the rest. systemCodePage picks a page from the environment, and
 * appendAnsi converts by the page number it is given. Pure ASCII takes a short way without a
 * converter, and a page iconv cannot open falls back to Windows-1252.
 */
#include "runtime/print/code_page.h"

#include <iconv.h>

#include <QByteArray>
#include <cerrno>
#include <vector>

#include "runtime/ansi.h"

namespace runtime {

namespace {

struct CodePageName {
    int codePage;
    const char* iconvName;
};

constexpr CodePageName kDoubleByte[] = {
    {932, "CP932"}, {936, "CP936"}, {949, "CP949"}, {950, "CP950"}};

const char* iconvName(int codePage) {
    for (const auto& entry : kDoubleByte) {
        if (entry.codePage == codePage) return entry.iconvName;
    }
    return nullptr;
}

// The language part of a locale name ("ja" of "ja_JP.UTF-8") and its region.
int codePageOfLocale(const QByteArray& locale) {
    if (locale.startsWith("ja")) return 932;
    if (locale.startsWith("ko")) return 949;
    if (locale.startsWith("zh_TW") || locale.startsWith("zh_HK") || locale.startsWith("zh_MO"))
        return 950;
    // Comes after the regions above: "zh_CN" and a bare "zh" end here, while "zh_TW" has already
    // left with 950.
    if (locale.startsWith("zh")) return 936;
    return kWesternCodePage;
}

// One converter for the run; the C library's converters keep no state between whole
// characters.
class Converter {
public:
    // Naming the byte order keeps iconv from writing a byte order mark in front.
    explicit Converter(const char* from) : handle_(iconv_open("UTF-16LE", from)) {}
    ~Converter() {
        if (valid()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    QString decode(std::string_view bytes) {
        QString text;
        // One unit per byte and one to spare; should it still run out, E2BIG sends the loop round
        // again with the buffer emptied.
        std::vector<char16_t> buffer(bytes.size() + 1);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        while (inLeft > 0) {
            char* out = reinterpret_cast<char*>(buffer.data());
            std::size_t outLeft = buffer.size() * sizeof(char16_t);
            std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            auto written =
                static_cast<qsizetype>((reinterpret_cast<char16_t*>(out) - buffer.data()));
            text.append(QStringView(buffer.data(), written));
            if (done != static_cast<std::size_t>(-1) || inLeft == 0) continue;
            if (errno == E2BIG) continue;
            // A byte the code page does not define, or a lead byte at the very end.
            text.append(fromAnsi(std::string_view(in, 1)));
            ++in;
            --inLeft;
            // Puts the converter back in its initial state before it goes on behind the skipped
            // byte.
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return text;
    }

private:
    iconv_t handle_;
};

}  // namespace

int systemCodePage() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        QByteArray value = qgetenv(name);
        // The first variable that is not empty decides alone: LC_ALL "C" gives 1252 even when LANG
        // is "ja_JP".
        if (!value.isEmpty()) return codePageOfLocale(value);
    }
    return kWesternCodePage;
}

bool isDoubleByteCodePage(int codePage) {
    return iconvName(codePage) != nullptr;
}

void appendAnsi(QString& text, std::string_view bytes, int codePage) {
    const char* name = iconvName(codePage);
    bool plain = true;
    for (char c : bytes)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain) {
        text.append(QLatin1StringView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        return;
    }
    if (name) {
        Converter converter(name);
        if (converter.valid()) {
            text.append(converter.decode(bytes));
            return;
        }
    }
    text.append(fromAnsi(bytes));
}

}  // namespace runtime
