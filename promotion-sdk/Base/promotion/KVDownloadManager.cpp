#include "KVDownloadManager.h"

#include "KVAppItem.h"
#include "KVAppMethodManager.h"
#include "KVAtomicFile.h"
#include "KVClock.h"
#include "KVConsole.h"
#include "KVDeviceInfoManager.h"
#include "KVError.h"
#include "KVFileManager.h"
#include "KVHttpClient.h"
#include "KVItemHooks.h"
#include "KVLocalCBItem.h"
#include "KVSchedule.h"
#include "KVStringUtil.h"
#include "KVTrackManager.h"
#include "KVUserDefaultManager.h"
#include "KVWebManager.h"

#include <algorithm>
#include <memory>

namespace kavuna {

// ---- picture path rules --------------------------------------------------------------------

namespace {

constexpr std::size_t kMaxFileNameBytes = 255;

using Lock = std::lock_guard<std::recursive_mutex>;

} // namespace

std::string imageFileNameOf(const std::string& imageURL) {
    return FileManager::getInstance()->getFileNameOfPath(imageURL);
}

bool isSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFileNameBytes)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
    });
}

std::string packagedImageNameOf(const std::string& imageURL) {
    const std::string fileName = imageFileNameOf(imageURL);
    return isSafeFileName(fileName) ? "Configs/Images/" + fileName : std::string();
}

std::string downloadedImageNameOf(const std::string& imageURL, const std::string& package) {
    const std::string fileName = imageFileNameOf(imageURL);
    if (package.empty() || !isSafeFileName(fileName))
        return {};
    std::string name = package;
    std::replace(name.begin(), name.end(), '.', '_');
    name += "_" + fileName;
    return isSafeFileName(name) ? name : std::string();
}

std::string imageRequestURLOf(const std::string& imageURL) {
    if (imageURL.size() < 2)
        return {};
    if (imageURL.compare(0, 2, "//") == 0)
        return "http:" + imageURL;
    return imageURL;
}

// ---- internals -----------------------------------------------------------------------------

namespace {

// The downloaded file's full path; "" without a safe name or a writable folder.
std::string downloadedPathOf(const std::string& imageURL, const std::string& package) {
    const std::string name = downloadedImageNameOf(imageURL, package);
    const std::string folder = FileManager::getInstance()->getWritablePath();
    if (name.empty() || folder.empty())
        return {};
    return folder + name;
}

// The packaged copy's path when that file exists, else "".
std::string existingPackagedPathOf(const std::string& imageURL) {
    const std::string name = packagedImageNameOf(imageURL);
    if (name.empty())
        return {};
    FileManager* files = FileManager::getInstance();
    const std::string path = files->getPackagePathForFile(name);
    return !path.empty() && files->isFileExist(path) ? path : std::string();
}

void trackImageResponseTime(double sendTime) {
    const int elapsed = static_cast<int>(static_cast<double>(Clock::unixSeconds()) - sendTime);
    TrackManager::getInstance()->trackRequestRespondTime("ImageDownload", elapsed);
}

void reportImageFailure(const network::HttpResponse& response) {
    if (response.getTransportError() == network::kTransportHostNotResolved &&
        !DeviceInfoManager::getInstance()->getNetworkIsAvailable())
        return;
    Error::handleError(Error::NetworkError, "Image Download",
                       StringUtil::format("Code: %d", static_cast<int>(response.getResponseCode())));
}

// Writes a fetched picture and keeps its entity tag; false when the body is empty or the file
// could not be written (the tag then stays as it was).
bool keepPicture(const std::string& path, const std::string& requestURL, network::HttpResponse& response) {
    const std::vector<char>* body = response.getResponseData();
    if (body->empty() || path.empty() || !AtomicFile::replace(path, body->data(), body->size()))
        return false;
    // A picture without a usable tag clears the old one, which described an earlier file.
    ConfigETag(requestURL, WebManager::findEntityTag(*response.getResponseHeader())).store();
    return true;
}

template <typename T> std::string localImagePathOf(const T& item) {
    DownloadManager<T>* manager = DownloadManager<T>::getInstance();
    return manager->getAppIsDownloaded(item) ? manager->getLocalImagePathOfApp(item) : std::string();
}

} // namespace

// ---- public functions ----------------------------------------------------------------------

template <typename T> DownloadManager<T>::DownloadManager() {
    LocalImagePathHook<T>::install(&localImagePathOf<T>);
}

template <typename T> std::string DownloadManager<T>::retryKey() {
    return "doDownload_" + T::description();
}

template <typename T> int DownloadManager<T>::getCache() const {
    const Lock lock(mutex_);
    return cache_;
}

template <typename T> void DownloadManager<T>::setCache(int size) {
    const Lock lock(mutex_);
    cache_ = size;
}

template <typename T> void DownloadManager<T>::setDownloadFinishedHook(std::function<void()> hook) {
    const Lock lock(mutex_);
    downloadFinished_ = std::move(hook);
}

template <typename T> void DownloadManager<T>::setApps(const std::vector<T>& items) {
    {
        const Lock lock(mutex_);
        ++generation_;
        waiting_.assign(items.begin(), items.end());
        pendingURLs_.clear();
        for (const T& item : items)
            pendingURLs_.insert(item.getImageURL());
        queue_.clear();
        window_.clear();
        // A fetch or a retry of the previous list no longer drives this one.
        downloading_ = false;
        frontFailures_ = 0;
        fillWindow();
    }
    Schedule::getInstance()->unschedule(retryKey());
    doDownload();
}

template <typename T> void DownloadManager<T>::onAppPresented(const T& item) {
    bool startFetch = false;
    {
        const Lock lock(mutex_);
        const auto shown = std::find_if(window_.begin(), window_.end(),
                                        [&item](const T& entry) { return entry.getTag() == item.getTag(); });
        if (shown != window_.end())
            window_.erase(shown);
        if (!window_.empty())
            return;
        fillWindow();
        startFetch = !downloading_;
    }
    if (startFetch)
        doDownload();
}

template <typename T> bool DownloadManager<T>::getAppIsDownloaded(const T& item) {
    const Lock lock(mutex_);
    if (pendingURLs_.count(item.getImageURL()) != 0)
        return false;
    const std::string path = getLocalImagePathOfApp(item);
    return !path.empty() && FileManager::getInstance()->isFileExist(path);
}

template <typename T> bool DownloadManager<T>::getAppIsDownloading(const T& item) {
    const Lock lock(mutex_);
    return std::any_of(queue_.begin(), queue_.end(),
                       [&item](const T& entry) { return entry.getImageURL() == item.getImageURL(); });
}

template <typename T> std::string DownloadManager<T>::getLocalImagePathOfApp(const T& item) {
    const Lock lock(mutex_);
    const std::string packaged = existingPackagedPathOf(item.getImageURL());
    return !packaged.empty() ? packaged : downloadedPathOf(item.getImageURL(), item.getPackage());
}

template <typename T> void DownloadManager<T>::doDownload() {
    T item;
    unsigned long generation = 0;
    {
        const Lock lock(mutex_);
        if (queue_.empty())
            return;
        item = queue_.front();
        generation = generation_;
        downloading_ = true;
    }
    Console::log("%s(%s) image download begin", T::description().c_str(), item.getPackage().c_str());
    downloadApp(item,
                [this, generation](const T& fetched, bool ok) { finishDownload(fetched, ok, generation); });
}

template <typename T> void DownloadManager<T>::downloadApp(const T& item, Completion completion) {
    const std::string requestURL = imageRequestURLOf(item.getImageURL());
    const std::string path = downloadedPathOf(item.getImageURL(), item.getPackage());

    auto request = std::make_shared<network::HttpRequest>();
    request->setRequestType(network::HttpRequest::GET);
    request->setUrl(requestURL.c_str());

    // Revalidate only a picture that is on the device: a 304 means "keep your file".
    const std::string storedTag = UserDefaultManager::getInstance()->getStringForKey(requestURL.c_str(), "");
    FileManager* files = FileManager::getInstance();
    const bool haveFile =
        (!path.empty() && files->isFileExist(path)) || !existingPackagedPathOf(item.getImageURL()).empty();
    const bool conditional = haveFile && WebManager::isValidEntityTag(storedTag);
    if (conditional)
        request->setHeaders({StringUtil::format("If-None-Match: \"%s\"", storedTag.c_str())});

    const double sendTime = static_cast<double>(Clock::unixSeconds());
    request->setResponseCallback([item, completion, sendTime, conditional, path, requestURL](
                                     network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
        bool ok = false;
        const long code = response->getResponseCode();
        if (!response->isSucceed() && code == 304 && conditional) {
            trackImageResponseTime(sendTime);
            ok = true;
        } else if (!response->isSucceed()) {
            reportImageFailure(*response);
        } else {
            trackImageResponseTime(sendTime);
            ok = keepPicture(path, requestURL, *response);
        }
        if (completion)
            completion(item, ok);
    });
    network::HttpClient::getInstance()->sendImmediate(request);
}

// ---- internals -----------------------------------------------------------------------------

template <typename T> void DownloadManager<T>::fillWindow() {
    const Lock lock(mutex_);
    takeFromWaiting(true);
    takeFromWaiting(false);
}

template <typename T> void DownloadManager<T>::takeFromWaiting(bool onlyAvailable) {
    AppMethodManager<T>* method = AppMethodManager<T>::getInstance();
    auto cursor = waiting_.begin();
    while (!waiting_.empty() && queue_.size() < static_cast<std::size_t>(static_cast<unsigned int>(cache_)) &&
           cursor != waiting_.end()) {
        if (onlyAvailable && !method->appIsAvailable(*cursor)) {
            ++cursor;
            continue;
        }
        const T item = *cursor;
        cursor = waiting_.erase(cursor);
        if (downloadedImageNameOf(item.getImageURL(), item.getPackage()).empty()) {
            Error::handleError(Error::FileSystemError, "Image Download", "Unsafe file name");
            continue;
        }
        if (!getAppIsDownloaded(item) && !getAppIsDownloading(item)) {
            queue_.push_back(item);
            window_.push_back(item);
        }
    }
}

template <typename T>
void DownloadManager<T>::finishDownload(const T& item, bool ok, unsigned long generation) {
    if (ok) {
        std::function<void()> hook;
        {
            const Lock lock(mutex_);
            hook = downloadFinished_;
        }
        if (hook)
            hook();
    }
    bool current = false;
    {
        const Lock lock(mutex_);
        current = generation == generation_;
        if (ok) {
            queue_.remove_if([&item](const T& entry) { return entry.getTag() == item.getTag(); });
            pendingURLs_.erase(item.getImageURL());
            if (current) {
                downloading_ = false;
                frontFailures_ = 0;
            }
        } else if (current && !queue_.empty() && queue_.front().getTag() == item.getTag() &&
                   ++frontFailures_ >= kImageFailuresBeforeRequeue) {
            // A picture that keeps failing goes behind the others, so the rest still download.
            frontFailures_ = 0;
            queue_.splice(queue_.end(), queue_, queue_.begin());
        }
    }
    // A fetch of an older list neither retries nor starts the next picture of the current one.
    if (!current)
        return;
    if (ok) {
        Console::log("%s(%s) image download finish", T::description().c_str(), item.getPackage().c_str());
        doDownload();
    } else {
        scheduleRetry();
    }
}

template <typename T> void DownloadManager<T>::scheduleRetry() {
    const std::string key = retryKey();
    Schedule::getInstance()->schedule(
        [this, key] {
            Schedule::getInstance()->unschedule(key);
            doDownload();
        },
        kImageDownloadRetryInterval, key);
}

template class DownloadManager<AppScreenItem>;
template class DownloadManager<AppStickeeItem>;
template class DownloadManager<AppAlertItem>;
template class DownloadManager<LocalCBItem>;

} // namespace kavuna
