#include "output/PutInPlace.h"

#include "output/OutputFiles.h"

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

// The earlier file at finalPath, kept aside where there is one and the file
// system lets it have a second name.
KeptAside keepAside(FilePrimitives& primitives, const std::string& finalPath)
{
    KeptAside file {finalPath, true, {}, false};
    for (int attempt = 0; attempt < kBesideNameAttempts; ++attempt) {
        std::string keptPath = besideName(finalPath, ".old-");
        const Link linked = primitives.link(finalPath, keptPath);
        if (linked == Link::Made)
            file.keptPath = std::move(keptPath);
        file.existed = linked != Link::NoFile;
        if (linked != Link::NameTaken)
            break;
    }
    return file;
}

// Puts every earlier file back as it was, after a failed rename.
void rollBack(FilePrimitives& primitives, const std::vector<KeptAside>& kept)
{
    for (const KeptAside& file : kept) {
        if (!file.replaced && !file.keptPath.empty())
            primitives.remove(file.keptPath);
        else if (file.replaced && !file.keptPath.empty())
            static_cast<void>(primitives.rename(file.keptPath, file.finalPath));
        else if (file.replaced && !file.existed)
            primitives.remove(file.finalPath);
    }
}

} // namespace

Failure putInPlace(FilePrimitives& primitives, const std::vector<TemporaryFile*>& temporaries)
{
    // No signal falls between the renames, nor leaves a second name behind.
    const std::unique_ptr<HeldSignals> held = primitives.holdSignals();
    std::vector<KeptAside> kept;
    for (const TemporaryFile* temporary : temporaries)
        kept.push_back(keepAside(primitives, temporary->finalPath()));

    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (Failure failure = primitives.rename(temporaries[i]->path(), temporaries[i]->finalPath())) {
            rollBack(primitives, kept);
            return failure;
        }
        kept[i].replaced = true;
        temporaries[i]->markInPlace();
    }
    for (const KeptAside& file : kept) {
        if (!file.keptPath.empty())
            primitives.remove(file.keptPath);
    }
    return {};
}

} // namespace tarnivo
