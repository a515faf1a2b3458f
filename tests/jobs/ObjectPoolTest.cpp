/*
 * Runs sequences of takes and releases against KeyedObjectPool and checks by pointer which object
 * each take hands out. Every case gets a new pool and an empty map from handle to object, and its
 * steps depend on what earlier ones bound or released. The number of copies made is compared once,
 * after the last step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "JobsFixture.h"

namespace jobs_test {
namespace {

// One step: 'T' takes an object for key and expects handle (the same object when the handle is
// bound, else a fresh copy that gets the handle); 'R' releases the handle's object ("-": none).
struct Step {
    char op;
    const char* key;
    const char* handle;
};
struct PoolCase {
    const char* what;
    std::vector<Step> steps;
    int copies;
};

TEST_F(JobsTest, PoolTable) {
    // The double release rows catch an object queued twice: after T a, R a, R a, one take returns
    // a and the next must make b, hence 2 copies. In the last row the second release names c|5,
    // yet a stays under t|2, so c|5 gets a fresh b.
    const PoolCase cases[] = {
        {"reuse", {{'T', "t|8", "a"}, {'R', "t|8", "a"}, {'T', "t|8", "a"}}, 1},
        {"key isolation", {{'T', "t|4", "a"}, {'R', "t|4", "a"}, {'T', "t|8", "b"}, {'T', "t|4", "a"}}, 2},
        {"last in first out",
         {{'T', "c|6", "a"}, {'T', "c|6", "b"}, {'R', "c|6", "a"}, {'R', "c|6", "b"}, {'T', "c|6", "b"}, {'T', "c|6", "a"}},
         2},
        {"null release", {{'R', "t|-1", "-"}, {'T', "t|-1", "a"}}, 1},
        {"double release", {{'T', "t|-1", "a"}, {'R', "t|-1", "a"}, {'R', "t|-1", "a"}, {'T', "t|-1", "a"}, {'T', "t|-1", "b"}}, 2},
        {"double release under another key", {{'T', "t|2", "a"}, {'R', "t|2", "a"}, {'R', "c|5", "a"}, {'T', "c|5", "b"}, {'T', "t|2", "a"}}, 2},
    };
    platform::Prefab prefab{"pooled", [](platform::SceneObject& root) { root.CreateChild("part"); }};
    platform::SceneObject* holder = scene->CreateObject("holder");
    for (const PoolCase& c : cases) {
        KeyedObjectPool pool(scene);
        std::map<std::string, platform::SceneObject*> bound;
        int index = 0;
        for (const Step& s : c.steps) {
            ++index;
            std::string where = std::string(c.what) + ", step " + std::to_string(index);
            if (s.op == 'R') {
                // at() throws for an unbound handle, so a row must take a handle before it
                // releases it.
                platform::SceneObject* o = std::string(s.handle) == "-" ? nullptr : bound.at(s.handle);
                pool.ReleaseCacheObject(s.key, o);
                if (o) {
                    EXPECT_FALSE(o->ActiveSelf()) << where;
                    EXPECT_EQ(o->Parent(), nullptr) << where;
                }
                continue;
            }
            // x is the step number, so a reused object has to be moved: in "reuse", a is placed at
            // x 1 and taken again at x 3.
            platform::Vec3 at(static_cast<float>(index), 0, 2);
            platform::SceneObject* o = pool.CreateCacheObject(s.key, prefab, at, platform::Quat(1, 0, 0, 0));
            ASSERT_NE(o, nullptr) << where;
            auto it = bound.find(s.handle);
            if (it != bound.end()) {
                EXPECT_EQ(o, it->second) << where << ": reused";
            } else {
                // Compares with idle objects too, since a release leaves the handle bound.
                for (auto& [h, other] : bound) EXPECT_NE(o, other) << where << ": a fresh copy, not " << h;
                bound[s.handle] = o;
            }
            EXPECT_TRUE(o->ActiveInHierarchy()) << where;
            EXPECT_EQ(o->GetTransform().Position(), at) << where;
            o->SetParent(holder);  // users parent what they take; a release makes it top level again
        }
        EXPECT_EQ(pool.Created(), c.copies) << c.what;
    }
}

}  // namespace
}  // namespace jobs_test
