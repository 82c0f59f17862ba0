#pragma once
// The process's application object and the device facts it answers: target platform and
// current language. The game derives its application class from Application and overrides the
// life-cycle hooks, which the host calls on the frame loop. Constructing an Application makes it
// the process's application until it is destroyed; without one, getInstance() answers a plain
// Application with empty hooks, so the device queries always work.
#include <string>

namespace engine {

enum class TargetPlatform { Linux, Windows, MacOS, Android, IPhone, IPad };

// Language codes as the platform reports them; the game compares the numbers (Japanese is 9).
enum class LanguageType {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Norwegian = 13,
    Polish = 14,
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application constructed last and still alive, else the plain one. Never null.
    static Application* getInstance();

    // Life-cycle hooks, called by the host.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The platform the game believes it runs on; Android unless a host or test says otherwise
    // (the Linux build stands in for the Android device).
    [[nodiscard]] TargetPlatform getTargetPlatform() const;
    static void setTargetPlatform(TargetPlatform platform);

    // The device language. At start-up it comes from the environment (LC_ALL, LC_MESSAGES, LANG:
    // "ja_JP.UTF-8" is Japanese, an unknown or missing one English); hosts and tests set it.
    [[nodiscard]] LanguageType getCurrentLanguage() const;
    static void setCurrentLanguage(LanguageType language);

    // The folder packaged resources are read from (FileUtils' resource root).
    void setResourceRootPath(const std::string& path);
    [[nodiscard]] std::string getResourceRootPath() const;

private:
    struct PlainTag {};
    explicit Application(PlainTag) {}
};

} // namespace engine
