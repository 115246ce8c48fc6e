/*
 * Exercises the pools that keep scene objects for reuse: the named pools behind a manager, a
 * single pool on its own, and two simpler components. The tests count children in the scene to see
 * what is parked, handed out or destroyed.
 */
#include "framework/framework_test.h"
#include "framework/pools/object_pools.h"
#include "framework/pools/scene_object_pool_group.h"

namespace {

using testing::ElementsAre;

struct Counted : Korva::PoolObjectComponent {
  void OnReset2Cache() override { ++resets; }
  int resets = 0;
};

// Serves as a pool's template: it builds one copy under the given parent and returns its top
// object, which is what the pool hands out.
Object& BuildCopy(Object& parent) { return parent.AddChild("copy").Add<Counted>().object(); }

using PoolsTest = FrameworkTest;

TEST_F(PoolsTest, ANamedPoolParksHiddenCopiesUpToItsLimit) {
  auto& pools = *Korva::SceneObjectPoolMgr::S();
  // The limit is 3 and the wanted start is 5, so only 3 copies are made.
  pools.AddPool("coins", BuildCopy, 3, 5);
  const Object& container = *Scene::Root().Find("[Tools]/PoolMgr/coins");
  EXPECT_EQ(container.ChildCount(), 3);

  std::vector<Ref<Object>> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(pools.Allocate("coins"));
  // The fourth copy is built on demand, and copies handed out stay under the container until
  // someone moves them.
  EXPECT_EQ(container.ChildCount(), 4);
  const Ref<Counted> surplus = taken[3]->Get<Counted>();
  for (const auto& copy : taken) {
    copy->SetParent(Scene::Root());
    pools.Recycle(*copy);
    EXPECT_FALSE(copy->IsActiveInHierarchy());
  }
  // Three are parked already, so the fourth is destroyed, but not without its reset.
  EXPECT_FALSE(surplus);
  EXPECT_EQ(surplus->resets, 1);
  // The copy parked last comes out first.
  EXPECT_EQ(pools.Allocate("coins"), taken[2]);

  // Recycle() finds the pool by the object's name, so a renamed copy is refused with an error.
  taken[2]->SetName("renamed");
  pools.Recycle(*taken[2]);
  pools.RemovePool("coins", true);
  EXPECT_FALSE(taken[0] || pools.Allocate("coins"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Recycle Not Find Pool:renamed", "Allocate Not Find Pool:coins"));
}

TEST_F(PoolsTest, APoolWithoutALimitParksAnyNumberAndIsSetUpOnlyOnce) {
  Korva::SceneObjectPool pool;
  EXPECT_FALSE(pool.Allocate());
  pool.InitPool("many", Scene::Root(), BuildCopy, 0, 12);
  // The second set-up is refused with an error, and the 12 copies of the first remain.
  pool.InitPool("again", Scene::Root(), BuildCopy, 0, 1);
  EXPECT_EQ(Scene::Root().Find("many")->ChildCount(), 12);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::_, "Already Init SceneObjectPool."));
}

TEST_F(PoolsTest, TheSimplePoolsDifferInWhenTheyFillAndWhatTheyHandOut) {
  Object& holder = Instantiate(
      [](Object& parent) -> Object& {
        Object& root = parent.AddChild("holder");
        auto& single = root.Add<ObjectPool>();
        single.m_capacity = 2;
        single.m_template = BuildCopy;
        auto& several = root.Add<ObjectPools>();
        several.m_capacities = {0, 2};
        several.m_templates = {BuildCopy, BuildCopy};
        return root;
      },
      Scene::Root());
  EXPECT_FALSE(holder.Get<ObjectPool>()->HasObject());
  EXPECT_TRUE(holder.Get<ObjectPools>()->HasObject(1));
  RunFrames();
  EXPECT_TRUE(holder.Get<ObjectPool>()->HasObject());
  // The single pool hands its copy out hidden, so the caller must show it. The other hands it out
  // active, and does so even from index 0, whose capacity is 0.
  EXPECT_FALSE(holder.Get<ObjectPool>()->GetObject().IsActive());
  EXPECT_TRUE(holder.Get<ObjectPools>()->GetObject(0).IsActive());

  holder.Destroy();
  RunFrames();
  EXPECT_EQ(Scene::Root().ChildCount(), 2) << "only the two that were handed out remain";
}

}  // namespace
