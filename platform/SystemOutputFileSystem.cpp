#include "platform/SystemOutputFileSystem.h"

#include <random>

namespace tarnivo {

namespace {

// The earlier file at a final name, kept aside under a second name until
// the new one has taken its place.
struct KeptAside {
    std::string finalPath;
    bool existed = true;
    std::string keptPath; // empty when there was no earlier file, or it could not be kept
    bool replaced = false;
};

} // namespace

Failure SystemOutputFileSystem::putInPlace(const std::vector<TemporaryFile*>& temporaries)
{
    std::vector<KeptAside> kept;
    for (TemporaryFile* temporary : temporaries) {
        KeptAside file {temporary->finalPath(), true, {}, false};
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string keptPath = besideName(file.finalPath, ".old-");
            const Link linked = link(file.finalPath, keptPath);
            if (linked == Link::Made)
                file.keptPath = std::move(keptPath);
            file.existed = linked != Link::NoFile;
            if (linked != Link::NameTaken)
                break;
        }
        kept.push_back(std::move(file));
    }

    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        // The temporaries this file system made are all placed ones.
        auto& temporary = static_cast<PlacedTemporary&>(*temporaries[i]);
        if (Failure failure = rename(temporary.path(), temporary.finalPath())) {
            for (const KeptAside& file : kept) {
                if (!file.replaced && !file.keptPath.empty())
                    remove(file.keptPath);
                else if (file.replaced && !file.keptPath.empty())
                    static_cast<void>(rename(file.keptPath, file.finalPath));
                else if (file.replaced && !file.existed)
                    remove(file.finalPath);
            }
            return failure;
        }
        kept[i].replaced = true;
        temporary.markInPlace();
    }
    for (const KeptAside& file : kept) {
        if (!file.keptPath.empty())
            remove(file.keptPath);
    }
    return {};
}

std::string besideName(const std::string& path, const char* kind)
{
    static std::random_device entropy;
    return path + kind + std::to_string(entropy());
}

} // namespace tarnivo
