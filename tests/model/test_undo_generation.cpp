// One-level Undo and Redo of mesh generations and deletions through the records left past
// the tables' counts, the discard of a failed generation, and the freeing of the store by
// the next generation.
#include <gtest/gtest.h>

#include "model/mesh_objects.h"
#include "model/model_fixture.h"
#include "model/sets.h"

namespace {

TEST(UndoGeneration, UndoAndRedoRestoreTheSurfaceCounts)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* first = fixture::generateSquare(0);
    SurfaceMeshRecord* second = fixture::generateSquare(5);
    ASSERT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSavedSurfaceMeshCount, 1);

    discardMeshesByMode();
    EXPECT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshTable[0], first);
    EXPECT_EQ(gSurfaceMeshTable[1], second); // still allocated past the count

    refreshMeshViewAfterEdit();
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[1], second);

    // Undo again, then a new generation: the store is freed and the new mesh takes the slot.
    discardMeshesByMode();
    EXPECT_EQ(gSurfaceMeshCount, 1);
    SurfaceMeshRecord* third = fixture::generateSquare(10);
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[1], third);
    EXPECT_EQ(gSurfaceMeshTable[2], nullptr);
    // The undone generation's nodes were purged with it.
    for (int i = 0; i < gNodeCount; i++) {
        double x = gNodeTable[i]->pos[0];
        EXPECT_FALSE(x >= 5.0 && x <= 6.0) << "node of the undone generation left at x " << x;
    }
}

TEST(UndoGeneration, DeletionUndoAndRedo)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* first = fixture::generateSquare(0);
    SurfaceMeshRecord* second = fixture::generateSquare(5);
    first->selected = 1;
    EXPECT_EQ(deleteUnusedSurfaceMeshes(), 1);
    ASSERT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshTable[0], second);
    EXPECT_EQ(gSurfaceMeshTable[1], first);

    // Undo of the deletion raises the count over the deleted record again.
    refreshMeshViewAfterEdit();
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(gSurfaceMeshTable[1], first);

    // Redo repeats the deletion without notification.
    EXPECT_EQ(deleteSurfaceMeshCommand(0), 1);
    EXPECT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshTable[1], first);

    // The next discard frees it for good.
    freeTrailingSurfaceMeshes();
    EXPECT_EQ(gSurfaceMeshTable[1], nullptr);
    EXPECT_EQ(gSurfaceMeshCount, 1);
}

TEST(UndoGeneration, FailedGenerationIsDiscarded)
{
    fixture::setUpEmptyModel();
    fixture::generateSquare(0);
    int nodesBefore = gNodeCount;
    fixture::startMeshCommand();
    SurfaceMeshRecord* failed = fixture::prepareSquareGeneration(5);
    ASSERT_EQ(gSurfaceMeshCount, 2);
    ASSERT_EQ(gSurfaceMeshTable[1], failed);
    compactFlaggedNodes(1); // the generator gave up after finishing its record

    // The run is put past the counts and discarded.
    gSurfaceMeshCount = gSavedSurfaceMeshCount;
    discardFailedMeshObjects();
    EXPECT_EQ(gSurfaceMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshTable[1], nullptr);
    EXPECT_EQ(gNodeCount, nodesBefore);
}

TEST(UndoGeneration, VolumeUndoAndRedoRestoreTheCounts)
{
    fixture::setUpEmptyModel();
    // A bounding surface made for the volume only (keep 0) and the volume listing it.
    SurfaceMeshRecord* surface = fixture::generateSquare(0);
    surface->keep = 0;
    gSavedVolumeMeshCount = (uint16_t)gVolumeMeshCount;
    gSavedSurfaceMeshCount = 0;
    gGeneratorElementNodeCount = 4;
    gVolumeNodeCount = 4;
    gVolumeElementWorkCount = 1;
    gVolumeSurfaceCount = 1;
    appendVolumeMesh();
    VolumeMeshRecord* volume = gVolumeMeshTable[gCurrentVolumeMeshIndex];
    volume->surfaces[0] = surface;
    for (int i = 0; i < 4; i++) {
        gVolumeNodeList[i] = surface->nodes[i];
        gVolumeElementWorkList[0]->nodes[i] = surface->nodes[i];
    }
    finishVolumeMeshRecord();
    ASSERT_EQ(gVolumeMeshCount, 1);
    EXPECT_EQ(volume->surfaceCount, 1);

    undoVolumeGeneration();
    EXPECT_EQ(gVolumeMeshCount, 0);
    EXPECT_EQ(gVolumeMeshTable[0], volume);
    // The surface made only for the undone volume follows it past the surface count.
    EXPECT_EQ(gSurfaceMeshCount, 0);
    EXPECT_EQ(gSurfaceMeshTable[0], surface);

    redoVolumeGeneration();
    EXPECT_EQ(gVolumeMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshCount, 1);

    // Deleting the volume and undoing the deletion.
    volume->selected = 1;
    EXPECT_EQ(deleteMarkedVolumeMeshes(), 1);
    EXPECT_EQ(gVolumeMeshCount, 0);
    EXPECT_EQ(gSurfaceMeshCount, 0);
    redoVolumeGeneration();
    EXPECT_EQ(gVolumeMeshCount, 1);
    EXPECT_EQ(gSurfaceMeshCount, 1);
}

TEST(UndoGeneration, GrowingTheVolumeTableKeepsTheStore)
{
    fixture::setUpEmptyModel();
    int capacity = gVolumeMeshCapacity;
    VolumeMeshRecord* waiting = newVolumeMeshRecord();
    gVolumeMeshTable[0] = waiting; // a record past the count
    growVolumeMeshTable(capacity - 1);
    EXPECT_EQ(gVolumeMeshCapacity, capacity + 1000);
    EXPECT_EQ(gVolumeMeshTable[0], waiting);
    EXPECT_EQ(gVolumeMeshTable[capacity + 999], nullptr);
    growVolumeMeshTable(3);
    EXPECT_EQ(gVolumeMeshCapacity, capacity + 1000);
    gVolumeMeshTable[0] = nullptr;
    freeVolumeMeshRecord(waiting);
}

TEST(UndoGeneration, StageListsFollowDeletionUndoAndRedo)
{
    fixture::setUpEmptyModel();
    SurfaceMeshRecord* first = fixture::generateSquare(0);
    SurfaceMeshRecord* second = fixture::generateSquare(5);
    StageRecord stage = {};
    SurfaceMeshRecord* listed[2] = {first, second};
    stage.surfaceMeshes = listed;
    stage.surfaceMeshCount = 2;
    stage.surfaceMeshCapacity = 2;
    gMultiStageOn = 1;
    gStageCount = 1;
    gStageTable[0] = &stage;

    first->selected = 1;
    EXPECT_EQ(deleteUnusedSurfaceMeshes(), 1);
    ASSERT_EQ(stage.surfaceMeshCount, 1);
    EXPECT_EQ(stage.surfaceMeshes[0], second);
    EXPECT_EQ(stage.surfaceMeshes[1], first); // rotated behind the count

    refreshMeshViewAfterEdit(); // undo of the deletion
    EXPECT_EQ(gSurfaceMeshCount, 2);
    EXPECT_EQ(stage.surfaceMeshCount, 2);

    // Freeing a mesh for good takes it out of the stage lists.
    deleteSurfaceMeshAt(1);
    EXPECT_EQ(stage.surfaceMeshCount, 1);
    EXPECT_EQ(stage.surfaceMeshes[0], second);
    EXPECT_EQ(stage.surfaceMeshes[1], nullptr);
    gStageTable[0] = nullptr;
    gStageCount = 0;
    gMultiStageOn = 0;
}

} // namespace
