#pragma once
// Attaches the authoring reference lesson to the runner's dispatch key
// "OURDOCUMENTATION" (the menu's hidden key starts it).
void AttachAuthoringReference();
