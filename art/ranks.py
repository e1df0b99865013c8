"""The rank lists: the medals of the first three places and the mark of a player not on the list."""

from kit import *

for place, tone in (1, GOLD), (2, SILVER), (3, BRONZE):
    picture(f"images/Rank3/no{place}_bg.png", medal(tone, str(place)).fit(76))
picture("images/Rank3/failed.png", badge("未上榜", GREY, 36, 96))
