/*
 * Loads asset bundles by address and version, from the cache when it holds a usable copy and over
 * the web otherwise. load() queues an entry and returns its request at once; pump(), run by the
 * runtime, later passes the entry to finish(), which fills in a bundle or an error. The entry and
 * the caller share the request, so the caller sees progress and the result there. Failure to cache
 * a bundle is only logged.
 */
#include "platform/asset_bundles.h"
#include "platform/runtime/asset_bundles_cache.h"
#include "platform/runtime/asset_bundles_manifest.h"
#include "platform/web.h"

namespace bundles {
namespace {

// Every Bundle handed out, to tell which are still held.
struct LiveBundles {
    // Weak, so being listed here doesn't keep a bundle alive. Expired entries stay until
    // live_bundles() is called.
    std::vector<std::weak_ptr<Bundle>> taken;
};

}  // namespace

struct AssetBundles::Pending {
    std::shared_ptr<BundleRequest> request;
    web::Request transfer;                        // empty when the bundle came from the cache
    std::shared_ptr<const Manifest> from_cache;
};

std::shared_ptr<AssetBundles> AssetBundles::install(engine::Runtime& rt, std::filesystem::path cache_folder) {
    auto service = std::make_shared<AssetBundles>(rt, std::move(cache_folder));
    rt.provide<AssetBundles>(service);
    // The pump holds the service weakly: it does not extend the service's life, and does nothing
    // once the service is gone.
    std::weak_ptr<AssetBundles> weak = service;
    rt.add_pump([weak] {
        if (auto s = weak.lock()) s->pump();
    });
    return service;
}

AssetBundles::AssetBundles(engine::Runtime& rt, std::filesystem::path cache_folder)
    : rt_(rt), cache_(std::make_unique<BundleCache>(std::move(cache_folder))) {}

AssetBundles::~AssetBundles() = default;

bool AssetBundles::cache_ready() { return cache_->ready(); }

std::shared_ptr<BundleRequest> AssetBundles::load(std::string address, int version) {
    auto req = std::make_shared<BundleRequest>();
    req->address_ = address;
    req->version_ = version;
    auto p = std::make_unique<Pending>();
    p->request = req;
    // Logs the reason and removes the cache entry, so that the fresh transfer can replace it. Used
    // both for bytes that changed and for bytes that no longer parse.
    const auto drop_damaged = [&](const std::string& why) {
        rt_.log().warning("The cached bundle " + address + " is damaged (" + why + "); transferring it again");
        cache_->forget(address);
    };
    CachedBundle cached = cache_->read(address, version);
    if (!cached.changed.empty()) drop_damaged(cached.changed + " since it was fetched");
    if (cached.bytes) {
        ParseResult parsed = parse_manifest(*cached.bytes);
        p->from_cache = parsed.manifest;
        if (!parsed.manifest) drop_damaged(parsed.error);
    }
    // A cached bundle leaves the transfer empty, which pump() takes as ready to finish. The
    // request is therefore never done when load() returns, even on a cache hit.
    if (!p->from_cache) {
        req->transferred_ = true;
        // A reply larger than a bundle may be is cut off rather than read whole and then refused.
        p->transfer = rt_.service<web::Client>().get(address, limits::bundle_bytes);
    }
    pending_.push_back(std::move(p));
    return req;
}

void AssetBundles::pump() {
    // The frame that asked has passed: cached loads end now, transfers when the web layer says so.
    auto pending = std::move(pending_);
    // A moved-from vector has unspecified contents, so it is emptied before unfinished entries are
    // put back into it.
    pending_.clear();
    for (auto& p : pending) {
        if (p->transfer.valid() && !p->transfer.done()) {
            // Held below 1, because finish() alone sets 1, together with done_.
            p->request->progress_ = std::min(p->transfer.progress(), 0.999f);
            pending_.push_back(std::move(p));
            continue;
        }
        finish(*p);
    }
}

// Ends a request in one of three ways: with the cached manifest, with a transfer error, or with
// the parsed transfer. Parsing comes before the cache write, so a rejected bundle is not stored.
void AssetBundles::finish(Pending& p) {
    BundleRequest& r = *p.request;
    std::shared_ptr<const Manifest> manifest = p.from_cache;
    if (!manifest && p.transfer.failed()) {
        r.error_ = p.transfer.error().empty() ? "the transfer of " + r.address_ + " failed" : p.transfer.error();
    } else if (!manifest) {
        const auto& body = p.transfer.bytes();
        const std::string bytes(body.begin(), body.end());
        ParseResult parsed = parse_manifest(bytes);
        manifest = parsed.manifest;
        if (!manifest)
            r.error_ = "The bundle " + r.address_ + " was rejected: " + parsed.error;
        else if (std::string why = cache_->write(r.address_, r.version_, bytes); !why.empty())
            rt_.log().warning("The bundle " + r.address_ + " could not be cached: " + why);
    }
    if (manifest) {
        r.bundle_ = std::make_shared<Bundle>(manifest);
        rt_.per_runtime<LiveBundles>().taken.push_back(r.bundle_);
    }
    // Set last, after the bundle or the error is in place.
    r.progress_ = 1;
    r.done_ = true;
}

void AssetBundles::clear_cache() { cache_->clear(); }

int AssetBundles::live_bundles() const {
    auto& live = rt_.per_runtime<LiveBundles>().taken;
    // Prunes while counting, so the list shrinks only when someone asks for the number.
    std::erase_if(live, [](const std::weak_ptr<Bundle>& b) { return b.expired(); });
    return static_cast<int>(live.size());
}

}  // namespace bundles
