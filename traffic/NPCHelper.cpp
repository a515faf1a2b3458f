/*
 * Passes visibility changes of this mesh on to the linked pedestrian, if there is one.
 */
#include "traffic/NPCHelper.h"

#include "ZR/ZRNPCMovement.h"

void NPCHelper::OnBecameVisible() {
    if (ZRNPCMovement* npc = NPC.Get()) npc->SetVisible(true);
}

void NPCHelper::OnBecameInvisible() {
    if (ZRNPCMovement* npc = NPC.Get()) npc->SetVisible(false);
}
