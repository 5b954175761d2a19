// The zelvan executable: parses the command line, starts the engine, loads the first scene.
int main()
{
    return 0;
}
