#pragma once

#include <string>
#include <vector>

/// A test program asked for several tests runs each in a process of its own, as CTest does, so that no test meets
/// what another left in the statics, the data folder or the running game.
namespace support {

/// Whether the command line that gtest has read chooses tests by a pattern or a list, rather than one by its name.
/// `arguments` are those that gtest left.
bool choosesSeveralTests(const std::vector<std::string>& arguments);
/// Runs this program again on each chosen test alone, one after another, and prints gtest's usual report around their
/// own lines. `arguments` are the whole command line. Gives the exit status.
int runEachTestAlone(const std::vector<std::string>& arguments);
/// In a process that `runEachTestAlone` started: prints only the test's own lines and tells the parent how it ended.
/// Does nothing in any other process.
void reportToTheParent(const std::vector<std::string>& arguments);

} // namespace support
