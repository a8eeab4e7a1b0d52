#pragma once
// The manager header `managerbutton`.
namespace tovik {

class World;
class Component;

// Creates the manager header at its place on the current screen (removing any other first).
Component* createHeader(World& w);

}  // namespace tovik
