#include "platform/scene/scene.h"

#include <QSignalSpy>

#include "base/files.h"
#include "platform/fonts.h"
#include "platform/scene/canvas.h"
#include "platform/scene/line.h"
#include "platform/scene/particles.h"
#include "platform/scene/scene_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"
#include "play/screen_test.h"

namespace varnholt {
namespace {

// Ground that covers the whole view and notes how many of its pixels it is asked to paint.
class CountedGround : public Node {
public:
    double PaintedPixels = 0;

protected:
    QRectF Bounds(const Placement&) const override { return {-1e4, -1e4, 2e4, 2e4}; }
    void Paint(Canvas& canvas, const Placement&) override {
        const QRectF area = canvas.Area();
        PaintedPixels += area.width() * area.height();
        canvas.Painter().fillRect(area, QColor{40, 70, 50});
    }
};

class SceneTest : public ScreenTest {
public:
    SceneTest() { scene.SetCamera({0, 0}, 3.6); }  // 100 pixels a unit

    QString Svg(const std::string& name, const std::string& body) {
        const auto file = Shared().DataFolder / (name + ".svg");
        EXPECT_TRUE(ReplaceFile(file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 2'>" + body + "</svg>"));
        return ToQString(file);
    }

    Sprite& Square(Node& parent, QColor colour) {
        Sprite& sprite = parent.Add<Sprite>(Svg("square", "<rect width='2' height='2' fill='#fff'/>"));
        sprite.SetTint(colour);
        return sprite;
    }

    QColor At(double x, double y) { return Grab().pixelColor(scene.ToPixel({x, y}).toPoint()); }

    QRect ViewArea() { return QRectF{Find("view").mapToScene({}), scene.ViewSize()}.toAlignedRect(); }
    QImage Fresh() { return scene.Render().convertToFormat(QImage::Format_RGB32); }
    QImage Shown() { return Grab().copy(ViewArea()).convertToFormat(QImage::Format_RGB32); }

    // Slides the camera: only the strips that come into view are painted, and the view shows what a fresh picture
    // would.
    void ExpectASlideToPaintItsStrips(CountedGround& ground, QPointF slide) {
        ground.PaintedPixels = 0;
        scene.SetCamera(scene.CameraPosition() + slide, scene.CameraSize());
        Draw();
        const QRect view = ViewArea();
        const QSizeF strips = QSizeF{std::abs(slide.x()), std::abs(slide.y())} * scene.PixelsPerUnit();
        EXPECT_LE(ground.PaintedPixels, strips.width() * view.height() + strips.height() * view.width() + 1);
        EXPECT_TRUE(Shown() == Fresh()) << slide.x() << ", " << slide.y();
    }

    Scene& scene = Open<Scene>(TEST_QML("Viewport.qml"));
    Node& root = scene.Root();
};

TEST_F(SceneTest, PicturesStandUprightFlipAndTurnAnticlockwise) {
    Sprite& corner = root.Add<Sprite>(Svg("corner", "<rect x='1' width='1' height='1' fill='#fff'/>"), QSizeF{2, 2});
    EXPECT_EQ(At(0.5, 0.5), Qt::white);
    EXPECT_LT(scene.ToPixel({0, 1}).y(), scene.ToPixel({0, 0}).y());
    corner.SetFlipped(true);
    EXPECT_EQ(At(-0.5, 0.5), Qt::white);
    corner.SetRotation(90);
    EXPECT_EQ(At(-0.5, -0.5), Qt::white);
    EXPECT_EQ(At(-0.5, 0.5), Qt::black);
}

TEST_F(SceneTest, OrderAndActivityAreInheritedAndNothingStaleStaysOnScreen) {
    Node& group = root.Add();
    Square(group, Qt::red);
    Sprite& blue = Square(root, Qt::blue);
    EXPECT_EQ(At(0, 0), Qt::blue);
    group.SetOrder(1);
    EXPECT_EQ(At(0, 0), Qt::red);
    group.SetPosition({2, 1});
    EXPECT_EQ(At(0, 0), Qt::blue);
    group.SetActive(false);
    blue.Destroy();
    EXPECT_EQ(At(2, 1), Qt::black);
    EXPECT_EQ(At(0, 0), Qt::black);
}

// A pan moves the whole picture by whole pixels. Painting all of it again at every frame would cost as much as a
// picture of a new place, so only the strips that come into view are painted, and what changed meanwhile.
TEST_F(SceneTest, ASlidingCameraPaintsOnlyWhatComesIntoViewAndShowsWhatAFreshPictureWould) {
    auto& ground = root.Add<CountedGround>();
    std::vector<Sprite*> squares;
    for (int i = 0; i < 12; ++i) {
        squares.push_back(&Square(root, QColor::fromHsv(30 * i, 200, 230)));
        squares.back()->SetPosition({i % 4 - 1.5, i / 4 - 1.0});
        squares.back()->SetScale(0.4);
    }
    root.Add<Text>("Dien Bien Phu", TextStyle{.Height = 0.3}).SetPosition({0.2, -1.7});
    Settle();
    const QRect view = ViewArea();
    for (const QPointF slide : {QPointF{0.3, 0}, QPointF{0, -0.2}, QPointF{-0.25, 0.15}}) {
        ExpectASlideToPaintItsStrips(ground, slide);
        Draw();
    }

    // Meanwhile a square moves, another goes and one turns.
    ground.PaintedPixels = 0;
    scene.SetCamera(scene.CameraPosition() + QPointF{0.2, 0.1}, scene.CameraSize());
    squares[0]->SetPosition({0.3, 0.3});
    squares[5]->Destroy();
    squares[7]->SetRotation(30);
    Draw();
    EXPECT_LT(ground.PaintedPixels, 0.25 * view.width() * view.height());
    EXPECT_TRUE(Shown() == Fresh());
}

// While the view zooms every pixel changes: each frame is painted once, straight into the window, with no kept picture
// copied over it. Once the zoom comes to rest, the picture kept is painted afresh, and slides as before.
TEST_F(SceneTest, AZoomPaintsEachFrameOnceAndAPanAfterItStillPaintsOnlyWhatComesIntoView) {
    auto& ground = root.Add<CountedGround>();
    Square(root, Qt::red).SetPosition({0.5, -0.3});
    root.Add<Text>("Khe Sanh", TextStyle{.Height = 0.3}).SetPosition({-0.4, 0.6});
    Settle();
    const auto& view = dynamic_cast<const SceneView&>(Find("view"));
    const QRect area = ViewArea();
    for (const double closer : {0.9, 0.8, 1.3}) {
        ground.PaintedPixels = 0;
        const qint64 copied = view.PixelsCopied();
        scene.SetCamera(scene.CameraPosition(), scene.CameraSize() * closer);
        Draw();
        EXPECT_LE(ground.PaintedPixels, area.width() * area.height() + 1) << closer;
        EXPECT_EQ(view.PixelsCopied(), copied) << closer;
        EXPECT_TRUE(Shown() == Fresh()) << closer;
    }
    Settle();
    for (const QPointF slide : {QPointF{0.3, 0}, QPointF{0, -0.2}}) ExpectASlideToPaintItsStrips(ground, slide);
}

// As a battle's view does, whose camera jumps between stations: each frame is painted straight into the window.
TEST_F(SceneTest, AViewThatKeepsNoPictureStillShowsWhatAFreshPictureWould) {
    ASSERT_TRUE(Find("view").setProperty("keepsPicture", false));
    auto& ground = root.Add<CountedGround>();
    Sprite& square = Square(root, Qt::red);
    Square(root, Qt::blue).SetPosition({1, 1});
    Settle();
    const QRect view = ViewArea();

    square.SetPosition({-0.5, 0.3});
    Draw();
    EXPECT_TRUE(Shown() == Fresh());
    scene.SetCamera(scene.CameraPosition() + QPointF{0.3, -0.2}, scene.CameraSize());
    Draw();
    EXPECT_TRUE(Shown() == Fresh()) << "a slide paints it all afresh";

    ground.PaintedPixels = 0;
    square.SetOpacity(0.5);
    Draw();
    EXPECT_LT(ground.PaintedPixels, 0.1 * view.width() * view.height()) << "a small change still paints a small area";
    EXPECT_TRUE(Shown() == Fresh());
}

TEST_F(SceneTest, ASmallChangeRepaintsASmallArea) {
    Square(root, Qt::red).SetPosition({-2, 2});
    Sprite& pulse = Square(root, Qt::blue);
    Settle();
    pulse.SetOpacity(0.5);
    EXPECT_LT(scene.PrepareFrame().width(), 110);
}

TEST_F(SceneTest, AReparentedNodeKeepsItsPlaceAndOutlivesItsLauncher) {
    Node& aircraft = root.Add();
    aircraft.SetPosition({1, 1});
    aircraft.SetRotation(90);
    aircraft.SetScale(0.5);
    const NodeRef<> bomb = aircraft.Add();
    const NodeRef<> missile = aircraft.Add();
    missile->SetPosition({2, 0});
    missile->Reparent(root);
    aircraft.Destroy();
    EXPECT_FALSE(bomb);
    missile->DestroyAfter(1);
    scene.Advance(0.9f);
    ASSERT_TRUE(missile);
    EXPECT_EQ(missile->Position(), QPointF(1, 2));
    EXPECT_DOUBLE_EQ(missile->Rotation(), 90);
    EXPECT_EQ(missile->Scale(), QPointF(0.5, 0.5));
    scene.Advance(0.2f);
    EXPECT_FALSE(missile);
}

TEST_F(SceneTest, AFallingCutoffHidesMoreOfAMaskedSprite) {
    auto& water = root.Add<SpriteMask>(Svg("water", "<rect y='1' width='2' height='1' opacity='0.8'/>"));
    Square(root, Qt::red).SetMask(water);
    EXPECT_EQ(At(0, -0.25), Qt::red);
    water.SetAlphaCutoff(0.7);
    EXPECT_EQ(At(0, -0.25), Qt::black);
    EXPECT_EQ(At(0, 0.25), Qt::red);
}

TEST_F(SceneTest, TilesMeetWithoutSeamsAtAnyZoom) {
    QImage tile{64, 64, QImage::Format_RGB32};
    tile.fill(Qt::white);
    const QString file = ToQString(Shared().DataFolder / "tile.png");
    tile.save(file);
    for (int i = 0; i < 100; ++i) root.Add<Sprite>(file).SetPosition({i % 10 - 4.5, i / 10 - 4.5});
    for (const double size : {3.6, 2.713, 0.291}) {
        scene.SetCamera({0.137, -0.0731}, size);
        for (const QImage& frame : {Grab().copy(0, 0, 640, 720), scene.Render()}) {
            QImage white = frame;
            white.fill(Qt::white);
            EXPECT_TRUE(frame == white) << size;
        }
    }
}

TEST_F(SceneTest, PicturesMadeInAdvanceAreThoseOfTheNextFrameAndLookTheSame) {
    const QString drawing = Svg("badge", "<rect width='1' height='2' fill='#f80'/><circle cx='1.5' cy='1' r='.4'/>");
    QImage stripes{8, 4, QImage::Format_ARGB32_Premultiplied};
    stripes.fill(Qt::transparent);
    for (int x = 0; x < 8; x += 2) stripes.setPixelColor(x, 1, Qt::cyan);
    const QString raster = ToQString(Shared().DataFolder / "stripes.png");
    stripes.save(raster);
    const auto stage = [&](Scene& shown) {
        shown.SetCamera({0, 0}, 3.6);
        shown.Root().Add<Sprite>(drawing, QSizeF{2, 1.3}).SetPosition({-1, 0});
        shown.Root().Add<Sprite>(drawing).SetTint(QColor{100, 200, 50});
        shown.Root().Add<Sprite>(PictureCache::SOFT_DOT, QSizeF{0.7, 0.7}).SetPosition({1, 1});
        shown.Root().Add<Sprite>(raster, QSizeF{1.5, 0.75}).SetPosition({1, -1});
        shown.Root().Add<Sprite>(drawing).SetPosition({5, 5});  // out of view
    };
    Scene onDemand;
    stage(onDemand);
    Scene inAdvance;
    stage(inAdvance);

    inAdvance.PreparePictures();
    const int made = inAdvance.Pictures().MadeOnDemand();
    EXPECT_EQ(inAdvance.Render(), onDemand.Render());
    EXPECT_EQ(inAdvance.Pictures().MadeOnDemand(), made);
}

// On a phone's sharp screen a picture takes twice as many pixels each way; made at the size of a plain screen, every
// one would be made again in the very frame that it was made in advance for.
TEST_F(SceneTest, PicturesMadeInAdvanceFitTheSharpnessOfTheScreenBeforeTheFirstFrame) {
    Scene scene;
    scene.SetCamera({0, 0}, 3.6);
    scene.Root().Add<Sprite>(Svg("badge", "<rect width='1' height='2' fill='#f80'/>"), QSizeF{2, 1.3});
    scene.SetDensity(2);

    scene.PreparePictures();
    const int made = scene.Pictures().MadeOnDemand();
    scene.PrepareFrame();
    QImage screen{scene.ViewSize().toSize() * 2, QImage::Format_RGB32};
    screen.setDevicePixelRatio(2);
    QPainter painter{&screen};
    scene.PaintFrame(painter);
    EXPECT_EQ(scene.Pictures().MadeOnDemand(), made);
}

// Turning the screen refits the camera, which the scene takes for a zoom; the view's timer ends the zoom a moment
// later, at a time of its own, and that may well be before the next frame.
TEST_F(SceneTest, PicturesMadeInAdvanceDuringAZoomAreTheSharpOnes) {
    Scene scene;
    scene.SetCamera({0, 0}, 3.6);
    scene.Root().Add<Sprite>(Svg("badge", "<rect width='1' height='2' fill='#f80'/>"), QSizeF{2, 1.3});
    scene.PrepareFrame();
    scene.SetCamera({0, 0}, 2.5);

    scene.PreparePictures();
    const int made = scene.Pictures().MadeOnDemand();
    scene.Sharpen();
    scene.Render();
    EXPECT_EQ(scene.Pictures().MadeOnDemand(), made);
}

TEST_F(SceneTest, ASalvoReleasesItsCountAndReportsWhereEachFalls) {
    Node& launcher = root.Add();
    launcher.SetRotation(90);
    auto& salvo = launcher.Add<Particles>(ParticleStyle{.Rate = 4, .Duration = 0.8, .Speed{2}, .Direction{0}});
    std::vector<QPointF> impacts;
    salvo.OnParticleEnd([&](QPointF where) { impacts.push_back(where); });
    for (int i = 0; i < 16; ++i) scene.Advance(0.125f);
    EXPECT_EQ(impacts, std::vector<QPointF>(3, {0, 2}));
    EXPECT_FALSE(salvo.IsPlaying());
}

TEST_F(SceneTest, LinesTextsAndEffectsLeaveNoTraceOutsideTheirBounds) {
    scene.SetBackground(QColor{70, 100, 80});
    Node& group = root.Add();
    Line& arrow = group.Add<Line>(QPolygonF{{{-2, 0}, {-0.4, 0}, {-0.399, 0}, {0, 0}}}, Stroke{Qt::red, 0.3});
    arrow.SetWidthFactors({0.4, 0.4, 1, 0});
    arrow.SetEdgeColour(Qt::black);
    QPainterPath ring;
    ring.addEllipse({}, 1, 1);
    group.Add<Shape>(ring, Qt::transparent, Stroke{.MinPixels = 3, .Dashes = Qt::DashLine});
    group.Add<Text>("Điện Biên Phủ", TextStyle{.Height = 0.16}).SetPosition({0, -1.3});
    group.Add<Text>("Pyongyang", TextStyle{.Height = 0.4, .Italic = true}).SetPosition({0, 1.5});
    group.Add<Trail>(Stroke{Qt::white, 0.04}, 0.5f).SetPosition({2, -2});
    group.Add<Particles>(ParticleStyle{.Rate = 90, .Speed{0.2, 1}, .Growth = 3, .StartColour = Qt::yellow});
    for (int i = 0; i < 20; ++i) {
        group.SetRotation(3 * i);
        scene.Advance(FrameLoop::FRAME_SECONDS);
        Settle();
    }
    Screenshot("scene");
    const QImage repaintedInParts = Grab();
    scene.Sharpen();
    EXPECT_TRUE(repaintedInParts == Grab());
}

// What a text reckons it paints is what the screen shows of it, to the pixel: the map keeps its names that far apart.
// At 100 pixels a unit: small and large, with descenders, italic, and on a half pixel, where the font is painted at
// the larger size.
TEST_F(SceneTest, ATextPaintsWhereItsInkIsReckoned) {
    struct Case {
        const char* Content;
        TextStyle Style;
    };
    const Case cases[] = {
        {"Hue", {.Height = 0.13, .Outline = Qt::black}},
        {"Pyongyang", {.Height = 0.195, .Outline = Qt::black}},
        {"Quy Nhon", {.Height = 0.225, .Outline = Qt::black, .Weight = QFont::Bold}},
        {"Gulf of Tonkin", {.Height = 0.13, .Colour = Qt::cyan, .Outline = Qt::black, .Italic = true}},
        {"Jolo", {.Height = 0.11, .Outline = Qt::transparent}}};
    scene.SetBackground(QColor{70, 100, 80});
    for (const Case& one : cases) {
        Text& text = root.Add<Text>(one.Content, one.Style);
        text.SetPosition(scene.ToScene(scene.ToPixel({0, 0}).toPoint()));
        Settle();
        const QImage painted = Grab();
        const QPointF point = scene.ToPixel(text.Position());
        QRect ink;
        for (int y = int(point.y()) - 50; y < int(point.y()) + 50; ++y) {
            for (int x = int(point.x()) - 150; x < int(point.x()) + 150; ++x)
                if (painted.pixelColor(x, y) != QColor{70, 100, 80}) ink |= QRect{x, y, 1, 1};
        }
        const QRectF reckoned = text.InkAt(Text::PaintedPixels(one.Style.Height * scene.PixelsPerUnit()));
        for (const double edge :
             {reckoned.left() - (ink.left() - point.x()), reckoned.right() - (ink.right() + 1 - point.x()),
              reckoned.top() - (ink.top() - point.y()), reckoned.bottom() - (ink.bottom() + 1 - point.y())})
            EXPECT_LE(std::abs(edge), 1) << one.Content;
        root.DestroyChildren();
    }
}

// A name measures the same however the letters were last painted: the screen paints them at any fraction of a pixel
// as the map pans, and a name a pixel wider from one moment to the next would lay the same map out anew.
TEST_F(SceneTest, ATextsInkIsReckonedTheSameWhereverLettersWerePaintedBefore) {
    const TextStyle style{.Height = 0.15, .Outline = Qt::black, .Weight = QFont::Bold};
    const auto reckoned = [&] {
        const Text text{"Seoul", style};
        std::vector<QRectF> ink;
        for (int pixels = 8; pixels <= 100; ++pixels) ink.push_back(text.InkAt(pixels));
        return ink;
    };
    const std::vector<QRectF> first = reckoned();
    for (const double left : {10.25, 10.5, 10.75}) {
        QImage image{200, 50, QImage::Format_ARGB32_Premultiplied};
        QPainter painter{&image};
        QFont font = GameFont();
        font.setPixelSize(13);
        font.setWeight(style.Weight);
        painter.setFont(font);
        painter.drawText(QPointF{left, 30}, "S");
        EXPECT_EQ(reckoned(), first) << "after letters painted at " << left;
    }
}

TEST_F(SceneTest, AfterAZoomAFrameSharpensWhatItHasTimeForAndLaterFramesTheRest) {
    for (int i = 0; i < 12; ++i) {
        const QString dot = Svg("dot" + std::to_string(i), "<circle cx='1' cy='1' r='0.9' fill='#fff'/>");
        root.Add<Sprite>(dot).SetPosition({i % 4 - 1.5, i / 4 - 1.0});
    }
    Settle();
    scene.SetCamera({0, 0}, 3.2);
    Settle();  // While it zooms, the pictures are stretched.
    scene.Sharpen();
    const auto paintWithin = [&](qint64 nanoseconds) {
        scene.PrepareFrame();
        QImage image{scene.ViewSize().toSize(), QImage::Format_RGB32};
        QPainter painter{&image};
        scene.PaintFrame(painter, nanoseconds);
        return image;
    };
    QSignalSpy repaints{&scene, &Scene::Changed};
    const QImage hurried = paintWithin(1);
    QCoreApplication::processEvents();
    EXPECT_GE(repaints.count(), 1) << "it asks for another frame";
    const QImage next = paintWithin(1'000'000'000);
    EXPECT_FALSE(hurried == next);
    EXPECT_TRUE(next == scene.Render()) << "nothing stays stretched";
}

TEST_F(SceneTest, GesturesAreToldApartAndOnlyCountOverTheView) {
    int taps = 0;
    QPointF dragged;
    double spread = 0;
    double notches = 0;
    QObject::connect(&scene, &Scene::Tapped, [&] { ++taps; });
    QObject::connect(&scene, &Scene::Dragged, [&](QPointF from, QPointF to) { dragged += to - from; });
    QObject::connect(&scene, &Scene::Pinched, [&](double from, double to) { spread += to - from; });
    QObject::connect(&scene, &Scene::Wheeled, [&](double turned) { notches += turned; });
    Click("view");
    Tap("view");
    Drag("view", {60, 0});
    Swipe("view", {0, -90});
    Pinch("view", 100, 300);
    Wheel("view", 2);
    Wheel(QPointF{900, 300}, 5);
    Drag(QPointF{900, 300}, {-500, 0});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(dragged, QPointF(60, -90));
    EXPECT_EQ(spread, 200);
    EXPECT_EQ(notches, 2);
}

}  // namespace
}  // namespace varnholt
