/*
 * Reads the manual and the picture tutorial in a wide and an upright window, and checks how their
 * text is parsed and which links may open. An object registered for several URL schemes records
 * each address that would have gone to the desktop, so a test can compare the record with what it
 * expects. The window tests take their expected titles and texts from the parsed chapters, not
 * from copies in the code.
 */
#include <QDesktopServices>
#include <QTextBlock>
#include <QTextDocument>

#include "frontend/manual/chapter.h"
#include "platform/desktop.h"
#include "play/journeys/play_test.h"

namespace varnholt {
namespace {

// Stands in for the system's browser.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() {
        // The handler is found by its name at run time, which is why Open has to be invokable and
        // keep this spelling.
        for (const char* scheme : SCHEMES) QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~Browser() override {
        // Handlers belong to the whole process, so they must go before this object does, or a
        // later link would call into a destroyed one.
        for (const char* scheme : SCHEMES) QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void Open(const QUrl& address) { Opened << address.toString(); }

    QStringList Opened;

private:
    // Those that must be refused too, so that a fault shows here rather than in a real program.
    static constexpr std::array SCHEMES{"https", "http", "file", "ftp", "mailto", "javascript"};
};

class Reading : public PlayTest, public testing::WithParamInterface<QSize> {
public:
    Reading() { Resize(GetParam().width(), GetParam().height()); }

    bool IsUpright() const { return GetParam().height() > GetParam().width(); }

    // An upright window offers the chapters in a list that has to be opened first; a wide one
    // shows their titles to click.
    void TurnTo(const QString& title) { IsUpright() ? Choose("Chapter list", title) : Click(title); }

    void Inspect(const QString& name, qsizetype number) {
        EXPECT_EQ(ClippedTexts(), QStringList{});
        // The width tells the two window shapes apart and the number is padded to two digits:
        // chapter 3 at 1280 wide gives "manual_1280_03".
        Screenshot(QString{"%1_%2_%3"}.arg(name).arg(GetParam().width()).arg(number, 2, 10, QChar{'0'}));
    }

    const QList<Chapter> chapters = ReadChapters("text/manual.md");
};

TEST_P(Reading, EveryChapterOfTheManualOpensAtItsTop) {
    Click("Manual");
    ASSERT_GT(chapters.size(), 1);
    for (qsizetype position = 0; position < chapters.size(); ++position) {
        EXPECT_TRUE(IsShown(chapters[position].Paragraphs.first().Text));
        EXPECT_EQ(Find("manualText").property("contentY").toDouble(), 0);
        Inspect("manual", position);
        // Scrolls this chapter away from its top, so that the next one's position of 0 shows a
        // reset and not a page that was never moved.
        Drag("manualText", {0, -200});
        Click("Next Chapter");
    }
    EXPECT_FALSE(Find("Next Chapter").isEnabled());

    Click("Back");
    Click("Manual");
    // Reopened after the last chapter, the manual must start at the first again, where there is no
    // previous one.
    EXPECT_FALSE(Find("Previous").isEnabled());
}

TEST_P(Reading, OnlyATapOnAWebLinkOpensTheBrowser) {
    const Browser browser;
    Click("Manual");
    TurnTo(chapters.last().Title);
    const QList<Paragraph>& paragraphs = chapters.last().Paragraphs;
    // Picks a paragraph that begins with a link, so that a tap near its left edge lands on the
    // link. The last chapter must hold one.
    const auto link =
        std::ranges::find_if(paragraphs, [](const Paragraph& text) { return text.Text.startsWith("<a"); });
    QQuickItem& label = Find(link->Text);

    // Neither a click on plain text nor a file address may reach the browser.
    Click(paragraphs.first().Text);
    EXPECT_FALSE(OpenLink("file://localhost/notes.txt"));
    EXPECT_EQ(browser.Opened, QStringList{});

    ScrollIntoView(label);
    // Aims 20 pixels past the left padding and 10 below the top: with a padding of 12, that is x
    // 32 within the label.
    Tap(label.mapToScene({label.property("leftPadding").toDouble() + 20, 10}));
    EXPECT_EQ(browser.Opened, chapters.last().Links().first(1));
}

TEST_P(Reading, ThePictureTutorialTurnsAPictureATapAndEndsAtTheMenu) {
    const QList<Chapter> screens = ReadChapters("text/picture_tutorial.md");
    Click("How to Play");
    ASSERT_GT(screens.size(), 1);
    for (int screen = 0; screen < screens.size(); ++screen) {
        EXPECT_TRUE(IsShown(screens[screen].Title));
        // An image that is missing or cannot be read loads as null.
        EXPECT_FALSE(QImage{AssetPath(Find("tutorialPicture").property("source").toString())}.isNull());
        EXPECT_LE(Find("tutorialNotes").height(), Find("tutorialNotes").parentItem()->height());
        Inspect("pictures", screen);
        // Taps the picture on screens 0, 2, 4 and the notes on 1, 3, 5, so both must turn the
        // page. The tap on the last screen must lead to the menu, where the next click looks for
        // its button.
        Tap(screen % 2 == 0 ? "tutorialPicture" : "tutorialNotes");
    }
    Click("How to Play");
    EXPECT_TRUE(IsShown(screens.first().Title));
}

INSTANTIATE_TEST_SUITE_P(Windows, Reading, testing::Values(QSize{1280, 720}, QSize{720, 1280}));

TEST(ManualText, HasNoStrayMarksAndAllItsSigns) {
    for (const Chapter& chapter : ReadChapters("text/manual.md")) {
        for (const Paragraph& paragraph : chapter.Paragraphs) {
            // Markdown signs left in a paragraph mean that the parser did not understand them.
            for (const char* mark : {"*", "#", "]("}) EXPECT_FALSE(paragraph.Text.contains(mark)) << mark;
            EXPECT_TRUE(QFileInfo::exists(AssetPath(paragraph.Sign))) << paragraph.Sign.toStdString();
        }
    }
}

TEST(ManualText, OpensOnlyAWebAddressWithAHost) {
    const Browser browser;
    // Covers other schemes, a missing host, a missing scheme, and blanks within an otherwise
    // complete address.
    for (const char* address :
         {"file:///etc/passwd", "ftp://example.org/maps", "mailto:maps@example.org", "javascript:alert(1)", "https://",
          "http:///maps", "example.org/maps", "https://example.org/a b", "https://example.org/;rm -rf ~"}) {
        EXPECT_FALSE(OpenLink(address)) << address;
    }
    EXPECT_EQ(browser.Opened, QStringList{});

    EXPECT_TRUE(OpenLink("http://example.org/maps?sheet=1"));
    EXPECT_EQ(browser.Opened, QStringList{"http://example.org/maps?sheet=1"});
}

// A link is followed by the address that its label reports, in which the text's escapes are undone.
TEST(ManualText, KnowsALinkByTheAddressThatItsLabelReports) {
    const QList<Chapter> chapters =
        ParseChapters("# Sources\n\nSee [the \"atlas\"](https://example.org/map?a=1&b=<2>).");
    QTextDocument label;
    label.setHtml(chapters.first().Paragraphs.first().Text);
    QString reported;
    // Walks the fragments of the document's first block; the one marked as an anchor carries the
    // address with its escapes undone.
    for (auto part = label.begin().begin(); !part.atEnd(); ++part) {
        if (part.fragment().charFormat().isAnchor()) reported = part.fragment().charFormat().anchorHref();
    }
    EXPECT_EQ(reported, "https://example.org/map?a=1&b=<2>");
    EXPECT_EQ(chapters.first().Links(), QStringList{reported});
}

}  // namespace
}  // namespace varnholt

#include "manual_test.moc"
