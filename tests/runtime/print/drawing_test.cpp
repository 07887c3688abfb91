// Rectangles, pictures and table shading on a page, drawn where they were put: the page
// painted in pixels of 30 twips.

#include <QImage>
#include <QPainter>

#include "engine_fixture.h"
#include "runtime/vb_color.h"

namespace {

// Twips multiplied by this give pixels: the point (3000, 3000) falls on pixel (100, 100).
constexpr double kScale = 1.0 / 30;

QImage painted(const runtime::PrintEngine& engine, int page) {
    QSizeF paper = engine.paperSize() * kScale;
    QImage image(paper.toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white paper has to be laid down before the page
    // is painted over it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    engine.paintPage(painter, page);
    return image;
}

QColor at(const QImage& image, double xTwips, double yTwips) {
    return image.pixelColor(static_cast<int>(xTwips * kScale), static_cast<int>(yTwips * kScale));
}

struct Drawing : ::testing::Test {
    testing_support::ScriptedUi ui;
    runtime::PrintEngine engine;
};

TEST_F(Drawing, ShapesAndPicturesLandInTheirRectanglesOnTheCurrentPage) {
    engine.startDoc();
    engine.newPage();
    engine.setDrawRect(1500, 1500, 4500, 4500);
    engine.setFill(runtime::vbRed);
    // A pen of 300 twips is 10 pixels wide, so the sample on the left edge (x = 1500, pixel 50)
    // meets the frame, while the centre (pixel 100) shows the fill.
    engine.setPen(runtime::vbBlue, 300);
    engine.drawRectangle();
    QImage green(10, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    // The 10 by 10 image has to fill 100 by 100 pixels; drawn at its own size it would miss the
    // sample in the centre.
    engine.setDrawRect(6000, 1500, 9000, 4500);
    engine.drawPicture(green);
    engine.endDoc();
    ASSERT_EQ(engine.pageCount(), 2);

    QImage page = painted(engine, 2);
    EXPECT_EQ(at(page, 3000, 3000), QColor(Qt::red)) << "the fill";
    EXPECT_EQ(at(page, 1500, 3000), QColor(Qt::blue)) << "the frame";
    EXPECT_EQ(at(page, 7500, 3000), QColor(Qt::green)) << "the picture, stretched";
    EXPECT_EQ(at(page, 5200, 3000), QColor(Qt::white));
    EXPECT_EQ(at(painted(engine, 1), 3000, 3000), QColor(Qt::white)) << "page 1 stays empty";
}

TEST_F(Drawing, TableShadingLiesUnderTheRows) {
    engine.startDoc();
    engine.addTable("3000|3000", "A|B", "1|2", runtime::vbYellow, runtime::vbCyan);
    engine.endDoc();
    auto texts = engine.pageTexts(1);
    ASSERT_EQ(texts.size(), 4u);
    QImage page = painted(engine, 1);
    double left = engine.marginLeft();
    // The texts come as A, B, 1, 2. The sample sits one pixel above the baseline and away from the
    // cell's letter, so it hits shading and not ink.
    EXPECT_EQ(at(page, left + 2000, texts[0].baseline - 30), QColor(Qt::yellow));
    EXPECT_EQ(at(page, left + 5000, texts[2].baseline - 30), QColor(Qt::cyan));
    // Two columns of 3000 end at left + 6000, so 7000 is bare paper.
    EXPECT_EQ(at(page, left + 7000, texts[2].baseline - 30), QColor(Qt::white)) << "beside it";
}

}  // namespace
