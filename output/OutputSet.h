#pragma once

#include "conversion/model/TextSink.h"
#include "conversion/model/TextSpool.h"
#include "output/OutputFiles.h"
#include "platform/FilePrimitives.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnivo {

// A set of files written into one folder together, whole or not at all:
// after commit() every file of the set holds its new text, and after any
// failure, or when the set is dropped uncommitted, every earlier file of
// those names is as it was and no temporary is left.
//
// Each file is written through its sink into a temporary beside its final
// name while the run goes on. commit() ends each with kFileEnd, syncs them
// all to the disk, and only then renames them, the folder locked meanwhile
// so that sets committed into one folder at once take turns.
class OutputSet {
public:
    explicit OutputSet(std::string folder, FilePrimitives& primitives = systemFilePrimitives());
    ~OutputSet();
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;

    // Adds fileName to the set, before open(); what is written to the sink
    // returned, which lives as long as the set, becomes the file's text.
    TextSink& add(const std::string& fileName);
    // Adds fileName to the set as a zip archive of one file, entryName,
    // whose text is what is written to the sink returned (a KMZ).
    TextSink& addZipped(const std::string& fileName, const std::string& entryName);
    // Spools in temporary files for parts of the text of file, a sink that
    // add() or addZipped() returned, kept aside until it is written there;
    // a spool that fails fails the file at commit().
    TextSpools& spoolsFor(const TextSink& file);

    bool open();
    bool commit();

    // The first failure, as the user is told of it.
    const Failure& failure() const { return m_failure; }

private:
    class File;

    bool fail(const Failure& failure);

    std::string m_folder;
    FilePrimitives& m_primitives;
    std::vector<std::unique_ptr<File>> m_files;
    Failure m_failure;
};

} // namespace tarnivo
