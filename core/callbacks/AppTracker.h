#pragma once
// Whether the application has begun quitting. Destroy steps read it to skip
// work that must not happen while the application shuts down.
class AppTracker {
public:
    // True once the application has begun quitting.
    static bool isQuitting();

    // The start-up hook run before the first scene loads: subscribes to the
    // application's quitting notification (and starts a new run un-quit).
    // RegisterStartupHook adds it to the Application's hooks; call once
    // before the Application runs.
    static void Initialize();
    static void RegisterStartupHook();

private:
    static void OnQuit();
};
