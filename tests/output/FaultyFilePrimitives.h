#pragma once

#include "platform/FilePrimitives.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnivo {

// A call to a file primitive that can fail.
struct PrimitiveCall {
    int number; // 1 for a run's first call
    std::string primitive; // "createNew", "write", "sync", "close", "link", "rename", "lockFolder", "syncFolder"
    std::string path; // the path the call's failure names
};

// The system's file primitives with failures injected: every call that can
// fail is counted and shown to failsWhen, and each call it picks fails with
// reason, as the system would fail it, without reaching the system.
// Removing, holding signals back and remembering temporaries cannot fail,
// and go through uncounted: a removal that fails leaves its file, and
// nothing above could do better.
class FaultyFilePrimitives : public FilePrimitives {
public:
    FaultyFilePrimitives(std::function<bool(const PrimitiveCall&)> failsWhen, std::string reason)
        : m_failsWhen(std::move(failsWhen))
        , m_reason(std::move(reason))
    {
    }

    const std::vector<PrimitiveCall>& calls() const { return m_calls; }
    // The first call that was failed, if any was.
    const std::optional<PrimitiveCall>& firstFailed() const { return m_firstFailed; }

    CreatedFile createNew(const std::string& path, const std::string& permissionsOf) override
    {
        if (fails("createNew", path))
            return {nullptr, injected(path)};
        CreatedFile created = m_system.createNew(path, permissionsOf);
        if (created.file)
            created.file = std::make_unique<FaultyNewFile>(*this, path, std::move(created.file));
        return created;
    }

    Link link(const std::string& path, const std::string& secondPath) override
    {
        return fails("link", secondPath) ? Link::Refused : m_system.link(path, secondPath);
    }

    Failure rename(const std::string& from, const std::string& to) override
    {
        return fails("rename", to) ? injected(to) : m_system.rename(from, to);
    }

    void remove(const std::string& path) override { m_system.remove(path); }

    std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) override
    {
        if (!fails("lockFolder", folder))
            return m_system.lockFolder(folder, failure);
        failure = injected(folder);
        return nullptr;
    }

    Failure syncFolder(const std::string& folder) override
    {
        return fails("syncFolder", folder) ? injected(folder) : m_system.syncFolder(folder);
    }

    std::unique_ptr<HeldSignals> holdSignals() override { return m_system.holdSignals(); }

    std::unique_ptr<RememberedTemporary> rememberTemporary(const std::string& path) override
    {
        return m_system.rememberTemporary(path);
    }

private:
    class FaultyNewFile : public NewFile {
    public:
        FaultyNewFile(FaultyFilePrimitives& primitives, std::string path, std::unique_ptr<NewFile> file)
            : m_primitives(primitives)
            , m_path(std::move(path))
            , m_file(std::move(file))
        {
        }

        Failure write(std::string_view text) override
        {
            return m_primitives.fails("write", m_path) ? m_primitives.injected(m_path) : m_file->write(text);
        }
        Failure sync() override
        {
            return m_primitives.fails("sync", m_path) ? m_primitives.injected(m_path) : m_file->sync();
        }
        Failure close() override
        {
            return m_primitives.fails("close", m_path) ? m_primitives.injected(m_path) : m_file->close();
        }

    private:
        FaultyFilePrimitives& m_primitives;
        std::string m_path;
        std::unique_ptr<NewFile> m_file;
    };

    bool fails(const char* primitive, const std::string& path)
    {
        m_calls.push_back({static_cast<int>(m_calls.size()) + 1, primitive, path});
        if (!m_failsWhen(m_calls.back()))
            return false;
        if (!m_firstFailed)
            m_firstFailed = m_calls.back();
        return true;
    }

    Failure injected(const std::string& path) const { return {path, m_reason}; }

    FilePrimitives& m_system = systemFilePrimitives();
    std::function<bool(const PrimitiveCall&)> m_failsWhen;
    std::string m_reason;
    std::vector<PrimitiveCall> m_calls;
    std::optional<PrimitiveCall> m_firstFailed;
};

} // namespace tarnivo
