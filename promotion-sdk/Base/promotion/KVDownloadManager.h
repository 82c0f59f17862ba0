#pragma once

#include "KVSingleton.h"

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The picture pre-fetch window of one item kind. Of the list a slot received, only as many items
// as the window size are queued at a time (available items first, by the wait after a click of
// the same kind), one picture is fetched at a time, and further items are taken only once every
// item of the window has been shown. A fetch is revalidated with the picture's entity tag; a
// failed fetch is retried after kImageDownloadRetryInterval seconds. An item counts as downloaded
// only after its picture has passed through the window of the current list, and only then does
// its getLocalImagePath() (through LocalImagePathHook, installed when the instance is created)
// name a file: the packaged copy "Configs/Images/<file name>" when it exists, else the
// downloaded file.
//
// Files. A downloaded picture is the writable folder followed directly by the package with every
// "." replaced by "_", then "_", then the last segment of the image URL (query kept): package
// com.a.b and URL .../img/x.png?v=2 give "com_a_b_x.png?v=2". It is replaced atomically. Names
// built from server text are used only when they form one safe path component (see
// isSafeFileName); an item whose picture has no safe name is skipped with a FileSystemError
// report ("Image Download", "Unsafe file name") and never becomes downloaded. The entity tag of
// a picture is kept in the SDK key-value store under its request URL, without quotes.
//
// Instances: AppScreenItem, AppStickeeItem, AppAlertItem (never filled) and LocalCBItem. Items of
// one list must carry distinct tags. Each instance guards its lists, its pending set and its
// downloading flag with its own recursive mutex, so the queries may come from any thread while
// the SDK main loop changes the lists; setApps, onAppPresented, doDownload and downloadApp run on
// the SDK main loop or under the SDK entry lock (they schedule timers). The lock is never held
// while a fetch is in flight.
//
// Retries. Each kind has its own retry timer, "doDownload_" + the kind's description(), so one
// kind's retry never replaces another's. After kImageFailuresBeforeRequeue failures in a row of
// the item at the front of the queue, that item moves behind the others in the queue, so a
// picture that always fails does not hold back the rest of its window.
//
// Lists. setApps starts a fetch also while one of the previous list is in flight; the completion
// of that older fetch only removes its tag from the queue and its URL from the pending set, and
// starts no further fetch, so the new list is fetched one picture at a time.

namespace kavuna {

constexpr float kImageDownloadRetryInterval = 30.0f;
constexpr unsigned int kImageFailuresBeforeRequeue = 3;

// ---- picture path rules --------------------------------------------------------------------

// The text after the last "/" of the URL, or the whole URL without one.
[[nodiscard]] std::string imageFileNameOf(const std::string& imageURL);
// Whether `name` is one path component that is safe to create in a folder: not empty, not "."
// or "..", at most 255 bytes, and without "/", "\\", NUL or another control character.
[[nodiscard]] bool isSafeFileName(const std::string& name);
// "Configs/Images/" + the file name; "" when the file name is empty or unsafe.
[[nodiscard]] std::string packagedImageNameOf(const std::string& imageURL);
// The downloaded file's name (above); "" when the file name or the package is empty, or when
// the file name or the whole name is unsafe.
[[nodiscard]] std::string downloadedImageNameOf(const std::string& imageURL, const std::string& package);
// "" for a URL of fewer than two characters, "http:" + URL when it begins with "//", else the URL.
[[nodiscard]] std::string imageRequestURLOf(const std::string& imageURL);

// ---- the window ----------------------------------------------------------------------------

template <typename T> class DownloadManager : public Singleton<DownloadManager<T>> {
public:
    // Gets the item and whether its picture is now on the device.
    using Completion = std::function<void(const T& item, bool ok)>;

    // The window size: the fill takes items while the queue holds fewer (compared unsigned, so a
    // negative size sets no limit). 0 until set.
    virtual int getCache() const;
    virtual void setCache(int size);

    // Replaces the list: every image URL of it becomes pending, the queue and the window are
    // rebuilt by the fill, and the front picture is fetched.
    void setApps(const std::vector<T>& items);
    // The item has been shown: it leaves the window; once the window is empty, further items
    // are taken and fetched.
    void onAppPresented(const T& item);

    // The item's URL is not pending and a file exists at its local picture path.
    [[nodiscard]] bool getAppIsDownloaded(const T& item);
    // An item with the same image URL is queued.
    [[nodiscard]] bool getAppIsDownloading(const T& item);
    // The packaged copy when it exists, else the downloaded file's path, whether or not it is
    // there; "" when the item's picture has no safe name or there is no writable folder.
    [[nodiscard]] std::string getLocalImagePathOfApp(const T& item);

    // Fetches the front of the queue, if any.
    void doDownload();
    // One fetch of the item's picture; the completion runs on the SDK main loop.
    void downloadApp(const T& item, Completion completion);

    // Runs after every successful fetch; empty by default.
    void setDownloadFinishedHook(std::function<void()> hook);

    // The retry timer's key of this kind.
    [[nodiscard]] static std::string retryKey();

private:
    friend class Singleton<DownloadManager<T>>;
    DownloadManager();

    void fillWindow();
    void takeFromWaiting(bool onlyAvailable);
    void finishDownload(const T& item, bool ok, unsigned long generation);
    void scheduleRetry();

    int cache_ = 0;
    std::list<T> waiting_;
    std::list<T> queue_;
    std::list<T> window_;
    std::set<std::string> pendingURLs_;
    mutable std::recursive_mutex mutex_;
    std::function<void()> downloadFinished_;
    bool downloading_ = false;
    // Counts setApps calls: a fetch started for an older list does not drive the current one.
    unsigned long generation_ = 0;
    // Failures in a row of the front item.
    unsigned int frontFailures_ = 0;
};

class AppScreenItem;
class AppStickeeItem;
class AppAlertItem;
class LocalCBItem;
extern template class DownloadManager<AppScreenItem>;
extern template class DownloadManager<AppStickeeItem>;
extern template class DownloadManager<AppAlertItem>;
extern template class DownloadManager<LocalCBItem>;

} // namespace kavuna
