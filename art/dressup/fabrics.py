"""The wardrobe's cloths. They are richer than the game's pastels, because the hue slider needs colour to turn."""

from art.kit.palette import Tones

CANDY = Tones("#ffeaf5", "#ffa9d3", "#ff66ad", "#d92f87", "#9c1b61")
BLUSH = Tones("#fff8fb", "#ffe0ee", "#ffbfdc", "#f48fbe", "#c2558f")
CHERRY = Tones("#ffd9d9", "#ff7f88", "#f2364f", "#bf1640", "#860f33")
CORAL = Tones("#fff0e4", "#ffbe9e", "#ff8a6b", "#e8544f", "#a83240")
HONEY = Tones("#fffbdc", "#ffe985", "#ffcb35", "#ec9715", "#a85f12")
BUTTER = Tones("#fffff4", "#fff8cf", "#ffeb9e", "#f3c45a", "#bd8428")
FERN = Tones("#f3ffd9", "#b4f07e", "#62cf57", "#23a059", "#166b45")
LAGOON = Tones("#e2fffa", "#84f2e0", "#1fcdc4", "#0b92ad", "#0b6080")
AZURE = Tones("#eaf8ff", "#9edaff", "#4fb2fb", "#2a7be0", "#1f50a3")
MIDNIGHT = Tones("#d9e2ff", "#7f93ff", "#4a50dc", "#2f2a9e", "#201a6b")
VIOLET = Tones("#f6eaff", "#d2a6ff", "#a865f5", "#7736cf", "#502193")
PLUSH = Tones("#8a60cf", "#6c3db3", "#4c2490", "#35176e", "#27104f")
ORCHID = Tones("#fdf3ff", "#f0d2ff", "#dca6fb", "#b574e8", "#7d44b0")
BERRY = Tones("#ffd0e6", "#f2629f", "#c81e6c", "#8a0f52", "#5f0a3d")
SNOW = Tones("#ffffff", "#ffffff", "#f6f3ff", "#cdc6ec", "#9187bf")
