#pragma once
// A small scene that exercises the engine without the game: cars as plain
// objects driving up eight lanes, one routine that changes lanes now and then,
// and the figures it adds to the report.
namespace engine {

class Engine;

void BuildHeadlessDemo();
void RegisterHeadlessDemo(Engine& engine, int buildIndex);

}  // namespace engine
