#pragma once

// Gives the world's prop templates their behaviour: the bird tree its bird spot, the fence its
// breakable pieces, the crossing its volume, the pavement walk and the town square their walkers.
class PropPrefabs {
public:
    static void UseForPropTemplates();
};
