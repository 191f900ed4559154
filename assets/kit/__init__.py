"""What the recipes draw and compose with."""
