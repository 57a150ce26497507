// Steering scripts: runs of held keys read back as the steps they were
// written from, and words that are not a key and a count are refused with
// their place.
#include "steering_script.h"
#include "text_source.h"

#include <gtest/gtest.h>

using namespace assets;

namespace {

std::vector<uint8_t> read(const std::string& text)
{
    SourceLines source = SourceLines::fromText("x.steer", text);
    return readSteeringScript(source);
}

} // namespace

TEST(SteeringScript, WritesRunsAndReadsThemBack)
{
    std::vector<uint8_t> steps(5, 2);
    steps.insert(steps.end(), 3, 0);
    steps.insert(steps.end(), 2, 1);
    steps.push_back(2);
    EXPECT_EQ(writeSteeringScript(steps), "R5 N3 L2 R1\n");
    EXPECT_EQ(writeSteeringScript(steps, 2), "R5 N3\nL2 R1\n");
    EXPECT_EQ(read("# a comment\nR5 N3\n\nL2 R1\n"), steps);
    EXPECT_EQ(steeringScriptPath("maps", "TROP1.MAP"), "maps/trop1.steer");
}

TEST(SteeringScript, RefusesWordsThatAreNotAKeyAndACount)
{
    for (const char* text : {"R5 X3", "R", "R0", "R-2", "Rx", "r5"}) {
        try {
            read(std::string("N1\n") + text + "\n");
            ADD_FAILURE() << "accepted " << text;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(":2"), std::string::npos) << e.what();
        }
    }
}
