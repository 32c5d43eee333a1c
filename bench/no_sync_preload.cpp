// Preloaded into the program for the bench's own check: fdatasync does
// nothing and says it worked, as a build with the sync left out would. The
// durability row must then show "missed".
extern "C" int fdatasync(int) { return 0; }
