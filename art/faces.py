"""The built-in faces and the masks that round them."""

from kit import *

FACES = [("🦊", BLUE), ("🐼", GREEN), ("🐯", RED), ("🐰", PURPLE), ("🐱", TEAL), ("🐶", GOLD), ("🐵", PINK), ("🦁", BLUE),
         ("🐨", RED), ("🐷", GREEN), ("🐸", PURPLE), ("🐻", TEAL), ("🐹", PINK), ("🐮", GOLD), ("🐲", RED), ("🦄", BLUE)]
for number, (animal, tone) in enumerate(FACES, 1):
    picture(f"images/Face/{number}-1.png", face(animal, tone))

picture("images/Face/mask.png", panel(96, 96, WHITE, 48))
picture("images/Face/mask_1.png", panel(128, 128, WHITE, 64))
