#pragma once
// Problem seeds: a problem is never stored, only its seed (0..32766).

// Draws a fresh seed into gSeed and counts it for the current lesson.
void NewProblemSeed();
// Draws the five pairwise different seeds of a lesson test.
void MakeTestSeeds();
// Restarts the sequence so that what follows depends on seed alone.
void UseSeed(int seed);
