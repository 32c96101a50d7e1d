/*
 * Tracks the newest application object; its destructor clears the pointer only if no later one has
 * taken its place.
 */
#include "engine/host/application.h"

namespace stage {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

bool Application::run() { return applicationDidFinishLaunching(); }

Application* Application::sharedApplication() { return g_application; }

}  // namespace stage
