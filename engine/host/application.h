#pragma once
// The application object the host runs: the game overrides its three
// handlers. run() leads to the launch handler; the host calls the other two
// when it is paused and resumed.

namespace stage {

class Application {
public:
    Application();
    virtual ~Application();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs the application: calls the launch handler and reports its result.
    bool run();

    // The one running application (null before one is made).
    static Application* sharedApplication();

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

}  // namespace stage
