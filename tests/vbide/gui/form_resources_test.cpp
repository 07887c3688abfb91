// What a designer shows from the form's binary file: texts, list items and pictures
// as VB stores them, read and never written.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTreeWidget>

#include <cstdio>

#include "ide_fixture.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/gui/form_resources.h"
#include "vbide/gui/form_surface.h"
#include "vbide/gui/properties_window.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/project.h"

using testing_support::formFile;

namespace {

// Builds a form together with its binary file from known values and checks what the resource
// reader, the painted designer and the properties list make of them. Adding a value to the binary
// returns the reference that goes into the form's property line, so the two files agree on offsets
// by construction. The set-up writes both files, opens the project and activates the form before a
// test body runs. The tests then read texts, pixels and rows from that one form, and one compares
// the binary on disk with the bytes first written.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A 1 x 1 GIF of one red pixel, as a paint program writes it.
const std::string kRedGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

// Encoding goes through Qt's image writers, so a format without one fails the expectation, which
// prints its name. Qt can write BMP and ICO but not GIF, so the GIF needs bytes of its own.
std::string imageFile(QColor color, int side, const char* format) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// The values of a binary file, each at the offset it was added at.
class Frx {
public:
    // One length byte precedes the characters, so a text must stay within 255 bytes. The caption
    // used below has 18, stored as 0x12, and takes 19 bytes with its length.
    std::string text(const std::string& text) {
        return add(std::string(1, static_cast<char>(text.size())) + text);
    }
    // Two words lead, the item count and a 3, and then a length word stands before the characters
    // of an item. Apple and Pear take 4 + (2 + 5) + (2 + 4) = 17 bytes.
    std::string list(const std::vector<std::string>& items) {
        std::string bytes = word(static_cast<unsigned>(items.size())) + word(3);
        for (const std::string& item : items)
            bytes += word(static_cast<unsigned>(item.size())) + item;
        return add(bytes);
    }
    // The first length counts the image file plus 8 bytes: four for the marker and four for the
    // second length. The 35-byte GIF is stored with 43 and 35 and takes 47 bytes. The explicit 4
    // keeps the marker's two zero bytes, which a plain literal would lose.
    std::string picture(const std::string& file) {
        return add(dword(static_cast<unsigned>(file.size() + 8)) + std::string("lt\0\0", 4) +
                   dword(static_cast<unsigned>(file.size())) + file);
    }
    const std::string& bytes() const { return bytes_; }

private:
    // Low byte first. The braces make a string of exactly two characters, so a zero high byte is
    // kept: 5 becomes 05 00.
    static std::string word(unsigned value) {
        return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    static std::string dword(unsigned value) { return word(value & 0xFFFF) + word(value >> 16); }
    // The reference a property line holds: the offset in four hex digits or more.
    std::string add(const std::string& entry) {
        char offset[16];
        // The offset is the size before the entry is appended. After the 19 bytes of the caption
        // the list gets 0013, and after its 17 bytes the bitmap gets 0024.
        std::snprintf(offset, sizeof offset, "%04X", static_cast<unsigned>(bytes_.size()));
        bytes_ += entry;
        return std::string("\"Form1.frx\":") + offset;
    }

    std::string bytes_;
};

// The fixture shares its name with the class under test, so the tests must write
// vbide::gui::FormResources in full to reach the latter.
class FormResources : public testing_support::IdeFixture {
protected:
    void SetUp() override {
        // The values go in before the control lines are put together, because an offset is known
        // once its entry is added.
        std::string caption = frx.text("Line one\r\nLine two");
        std::string items = frx.list({"Apple", "Pear"});
        std::string bmp = frx.picture(imageFile(kRed, 16, "BMP"));
        std::string gif = frx.picture(kRedGif);
        std::string ico = frx.picture(imageFile(kBlue, 16, "ICO"));
        controls = {
            "   Begin VB.Label lblNote ",
            "      Caption         =   $" + caption,
            "      Height          =   600",
            "      Left            =   120",
            "      TabIndex        =   0",
            "      Top             =   120",
            "      Width           =   2400",
            "   End",
            "   Begin VB.ListBox lstFruit ",
            "      Height          =   600",
            "      Left            =   120",
            "      List            =   " + items,
            "      TabIndex        =   1",
            "      Top             =   900",
            "      Width           =   2400",
            "   End",
            "   Begin VB.Image imgBitmap ",
            "      Height          =   480",
            "      Left            =   3000",
            "      Picture         =   " + bmp,
            "      Top             =   120",
            "      Width           =   480",
            "   End",
            "   Begin VB.Image imgGif ",
            "      Height          =   480",
            "      Left            =   3000",
            "      Picture         =   " + gif,
            "      Stretch         =   -1  'True",
            "      Top             =   900",
            "      Width           =   480",
            "   End",
            "   Begin VB.PictureBox picIcon ",
            "      BorderStyle     =   0  'None",
            "      Height          =   480",
            "      Left            =   3000",
            "      Picture         =   " + ico,
            "      ScaleHeight     =   480",
            "      ScaleWidth      =   480",
            "      TabIndex        =   2",
            "      Top             =   1680",
            "      Width           =   480",
            "   End",
        };
        // The bytes are taken after the last value has been added; one added later would have a
        // reference past the end of the written file.
        tp.form("Form1", formFile("Form1", controls, {})).file("Form1.frx", frx.bytes());
        open();
        component("Form1").activate();
        settle();
    }
    vbide::model::DesignerControl& control(std::string_view name) {
        return vbide::model::designerControl(
            component("Form1").designer()->vbControls().item(name));
    }
    vbide::gui::FormSurface& surface() {
        // The view is dereferenced unchecked, which relies on SetUp having activated the form.
        return window->windows().designerView(component("Form1"))->surface();
    }
    // The control's area as the designer drew it.
    QImage drawn(std::string_view name) {
        // grab() takes in the widget's frame, while the control's rectangle counts from the
        // contents area, hence the shift by that area's top left corner.
        QImage all = surface().grab().toImage();
        QRect area = vbide::gui::controlRect(control(name)).toAlignedRect();
        return all.copy(area.translated(surface().contentsRect().topLeft()));
    }

    // Kept after SetUp so that a test can compare the file on disk with what went in.
    Frx frx;
    std::vector<std::string> controls;
};

TEST_F(FormResources, TextsAndListItemsComeFromTheBinaryFile) {
    vbide::gui::FormResources resources(component("Form1").path());
    EXPECT_EQ(resources.text(control("lblNote"), "Caption"), "Line one\r\nLine two");
    EXPECT_EQ(resources.list(control("lstFruit"), "List"), (QStringList{"Apple", "Pear"}));
    EXPECT_EQ(resources.text(control("lstFruit"), "Tag"), "") << "a property without a line";
    // This is the picture's own size, not the 32 x 32 pixels that 480 twips give the control at 15
    // twips a pixel.
    EXPECT_EQ(resources.picture(control("imgBitmap"), "Picture").size(), QSize(16, 16));
}

TEST_F(FormResources, PicturesAreDrawnAsVbStoresThem) {
    QImage bitmap = drawn("imgBitmap");
    EXPECT_EQ(bitmap.pixelColor(2, 2), kRed) << "a BMP at the image's top left";
    EXPECT_EQ(bitmap.pixelColor(15, 15), kRed);
    // The control is 32 pixels wide and the bitmap 16, so (24, 24) lies inside the control but
    // beyond an unscaled picture.
    EXPECT_NE(bitmap.pixelColor(24, 24), kRed) << "not stretched";
    QImage gif = drawn("imgGif");
    // The source is a single pixel, so red near the far corner shows that it was stretched.
    EXPECT_EQ(gif.pixelColor(gif.width() - 2, gif.height() - 2), kRed) << "a GIF stretched";
    EXPECT_EQ(drawn("picIcon").pixelColor(8, 8), kBlue) << "an icon in a picture box";
}

TEST_F(FormResources, ThePropertiesWindowShowsThemWithoutEditingThem) {
    vbide::model::FormDesigner& form = *component("Form1").formDesigner();
    vbide::gui::PropertiesWindow& properties = window->properties();
    form.select(control("lblNote"), true);
    EXPECT_EQ(properties.row("Caption")->text(1), "Line one\r\nLine two");
    EXPECT_FALSE(properties.isEditable("Caption"));
    // The old selection is cleared first, so the window has one control to show.
    form.clearSelection();
    form.select(control("lstFruit"), true);
    // Lists and pictures show a placeholder for their kind instead of their content.
    EXPECT_EQ(properties.row("List")->text(1), "(List)");
    form.clearSelection();
    form.select(control("imgBitmap"), true);
    EXPECT_EQ(properties.row("Picture")->text(1), "(Bitmap)");

    // Other properties change; the binary file stays as it is.
    EXPECT_TRUE(properties.setValue("Left", "3120"));
    EXPECT_TRUE(tp.project().save().empty());
    // Saving the new Left must not disturb the binary, because the form's references point into it
    // by offset.
    EXPECT_EQ(testing_support::readBytes(tp.path("Form1.frx")), frx.bytes());
}

TEST_F(FormResources, AMissingBinaryFileShowsNothingInstead) {
    // The file goes after the form was loaded and before the reader is created, so the reader has
    // to answer with empty values instead of failing.
    QFile::remove(QString::fromStdString(tp.path("Form1.frx")));
    vbide::gui::FormResources resources(component("Form1").path());
    EXPECT_EQ(resources.text(control("lblNote"), "Caption"), "");
    EXPECT_TRUE(resources.list(control("lstFruit"), "List").isEmpty());
    EXPECT_TRUE(resources.picture(control("imgBitmap"), "Picture").isNull());
}

}  // namespace
