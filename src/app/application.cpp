#include "app/application.h"

namespace varnholt {

Application::Application(const Environment& environment) : services_{environment}, window_{services_.Layout} {
    ShowMenu();
    window_.show();
}

void Application::ShowMenu() {
    window_.CloseScreen();
}

void Application::ShowGame() {
    window_.CloseScreen();
}

void Application::ShowEditor() {
    window_.CloseScreen();
}

}  // namespace varnholt
