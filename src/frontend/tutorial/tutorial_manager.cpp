/*
 * Walks through the chapters read from a text file and signals the end once the last has been
 * passed.
 */
#include "frontend/tutorial/tutorial_manager.h"

namespace varnholt {

QString TutorialManager::PictureFile(int screen, bool upright) {
    // Screens count from 0 and files from 1, so screen 0 held upright is 1_upright.jpg.
    return QString{"art/tutorial/%1_%2.jpg"}.arg(screen + 1).arg(upright ? "upright" : "sideways");
}

void TutorialManager::StartTutorial() {
    screens_ = ReadChapters("text/picture_tutorial.md");
    currentScreen_ = 0;
    emit changed();
}

void TutorialManager::ShowNextPicture() {
    if (++currentScreen_ < ScreenCount()) {
        emit changed();
    } else {
        currentScreen_ = 0;
        emit Finished();
    }
}

}  // namespace varnholt
