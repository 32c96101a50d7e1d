#pragma once
// The application object: launch, enter background, enter foreground.

#include "engine/host/application.h"

class GameApplication : public stage::Application {
public:
    GameApplication();
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // How many application objects this process has made (one, once launched).
    static int instancesMade();
};

namespace splishmoor {

// The renderer-initialisation entry: the host calls it each time its
// graphics surface is created. The first call makes the application and
// launches it; a later one restores the graphics state after a lost context.
void rendererInit(int width, int height);

// The name of the notification posted after a lost context was restored.
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

}  // namespace splishmoor
