/*
 * Looks up the words a summoned hero or brownie speaks. Two constant tables pair a speaker with
 * its text, and the two public functions hand their table to one shared template, which searches
 * it from the front and gives an empty text when the speaker has no row. Nothing here changes at
 * run time, so the functions can be called in any order and as often as wanted. The views they
 * return point into string literals, which last as long as the program, so a caller may keep them.
 */
#include "screens/shop/speeches.h"

#include <algorithm>

namespace tavin {
namespace {

// One row of a table. Making the speaker's type a parameter lets both tables share one search, and
// SpeechOf takes the table's Kind and the speaker's as the same type, so a brownie can't be looked
// up among the heroes by mistake. It stays a plain aggregate, which lets the rows be written as
// nested braces, the inner pair filling the speaker.
template <typename Kind>
struct Speech {
  // The search key, compared as a whole with the == of Kind. {HUMAN_TYPE_MELEE_HERO, 2} and
  // {HUMAN_TYPE_RANGED_HERO, 2} are therefore different heroes with different rows.
  Kind speaker;
  // A view, not a copy, so it needs text that outlives the table, as literals do. A view of a
  // temporary std::string would be left pointing at freed memory.
  std::string_view text;
};

// Keyed by type and number. Melee and ranged heroes have rows for 1 to 10, while support and magic
// heroes divide those numbers between them: support has 1, 4, 5, 8 and 10, magic 2, 3, 6, 7 and 9.
// {HUMAN_TYPE_SUPPORT_HERO, 2} thus has no row and gets the empty text. Rows may stand in any
// order, but of two with the same speaker only the first would be found. Adjacent literals are
// joined with nothing between them, so the space that ends a broken line keeps two words apart.
constexpr Speech<HeroKind> kHeroSpeeches[]{
    {{HUMAN_TYPE_MELEE_HERO, 1},
     "You finally summon me! I'm the shield of esotericism VornKaizer having the most powerful striking and "
     "defensive power in the universe. My skill Kaizer Shield can protect Dodaze‘s rage and protect all of "
     "troops in shield! Summoner~ Can you control my power?"},
    {{HUMAN_TYPE_MELEE_HERO, 2},
     "I'm a sword of destruction, KoKa Rozedov! I'm super hero who was born by Rozedov Parascience Academy. "
     "They spent 10 trillion, Ether almost equal to Rozedov's 1 year budget, to make me. My skill Tempest "
     "transcend time and space, and gives physical damage to enemies!"},
    {{HUMAN_TYPE_MELEE_HERO, 3},
     "My name is Miliena, a elite officer of Rozedov department of defense standard! I am aimed specifically "
     "at Secretary of Defense, but Dodaze disturbs my dream! My skill Plasma Sphere attacks enemies and give "
     "them pretty heavy physical damage with nuclear fusion of plasma!"},
    {{HUMAN_TYPE_MELEE_HERO, 4},
     "My name is Greenwalker Zeca who is a guardian of rizezi's forest. I protect rizezi and nature. My "
     "specialty Forest walk not only transcends time and space and attack enemies but also spell dot damage "
     "to enemies. They will finally die with low stamina"},
    {{HUMAN_TYPE_MELEE_HERO, 5},
     "I'm a balck hammer, Soi! I will give my power to my summoner! My Skill Dozeriz hammering not only "
     "gives physical damage but also stun to enemies! However make sure my skill come into action in a range "
     "of my hammer! "},
    {{HUMAN_TYPE_MELEE_HERO, 6},
     "My name is quick hands LyLy! I'm the Parascience warrior created by Rozedov Parascience Academy! My "
     "skill Sonic Blade attacks enemies with a double-edged Sonic Blade and gives them physical damage! It's "
     "gonna kill enemies in an instant!"},
    {{HUMAN_TYPE_MELEE_HERO, 7},
     "My name is Kajar! Don't panic! Summoner! I'm the typical Ferus man, so I only know brute force attack "
     "when I see enemies!"},
    {{HUMAN_TYPE_MELEE_HERO, 8},
     "My name is COCO who is a warrior of Ferus tribe! My specialty is charging down enemies!\u3000Only what "
     "I know is pushing!!"},
    {{HUMAN_TYPE_MELEE_HERO, 9},
     "My name is Timtam! I'm from not only idol entertainer but also a naive fighter!"},
    {{HUMAN_TYPE_MELEE_HERO, 10},
     "My name is Penji the most powerful Amazon of Ferus tribe! I will show you my fighting spirit as a "
     "warrior without retreat"},
    {{HUMAN_TYPE_RANGED_HERO, 1},
     "I'm Goddess of battle field, Familia! I reign Rizezi‘s sister, who controls Combat Golem. The Combat "
     "Golem is unique skill which is able to attack whole enemies at one attack!"},
    {{HUMAN_TYPE_RANGED_HERO, 2},
     "Summoner~ My name is Exceed. People call me thousand of arrows! I'm descended from ancient God of war, "
     "Mars! He will protect you with Thousand of Arrows. My skill Thousand of Arrows will burn the every "
     "enemies on the ground!"},
    {{HUMAN_TYPE_RANGED_HERO, 3},
     "My name is Temian~ I'm the punk college woman of Rozedov science university! however don't look down "
     "on me! My Skill Exceed Arrow not only gives dot damage but also physical damage to enemies with "
     "chemical and biological arrow. They will finally die with low stamina. I will show you what is a true "
     "foul play!"},
    {{HUMAN_TYPE_RANGED_HERO, 4},
     "My name is Equire! I received grace and became a guardian of forest. If anybody messes up my forest, I "
     "will purnish them! My skill Entangle Roots is fearsome skill! It is not only gives physical damage but "
     "also stun to enemies with my arrows!"},
    {{HUMAN_TYPE_RANGED_HERO, 5},
     "My name is Andre! I'm the heir of the biggest a munitions company 'KizelEngine' of Rozedov tribe! My "
     "skill Aiming Shot not only aims true and kills all of enemies but also gives damage to every enemies "
     "through the arrow's the moving route!"},
    {{HUMAN_TYPE_RANGED_HERO, 6},
     "My name is Kama. I was a Grim Reaper as a patron saint of Dozeriz, but after I gave up that power, I "
     "have lead a life of wanderer. My skill Exceed Sword gives dot damage little by little to enemies with "
     "hundreds of daggers."},
    {{HUMAN_TYPE_RANGED_HERO, 7},
     "My name is Specter! I came to Rozedov tribe as an exile and became a scientist although I'm came from "
     "ferus tribe. My invention Ultra Scope annihilates enemies.!!"},
    {{HUMAN_TYPE_RANGED_HERO, 8},
     "My name is Tori! I'm a professional mercenary from the dark world. I'm a shadow warrior, having weapon "
     "called iron discus, and I can wipe out all Dodaze guys with this!"},
    {{HUMAN_TYPE_RANGED_HERO, 9},
     "My name is Cherie who is the youngest dean of College of Music! I have the Superelectron harp "
     "inventing by me and I can shoot a fatal arrow with it!"},
    {{HUMAN_TYPE_RANGED_HERO, 10},
     "My name is Tula! I'm the fearless adventure enjoying the free life in the wild forest! When I shoot an "
     "arrow, It's gonna be little painful!"},
    {{HUMAN_TYPE_SUPPORT_HERO, 1},
     "I'm the summoner, Barock! I came from the planet of life hortus!\u3000I can have a conversation with "
     "all of lifes and summon legend monsters! My skill Summoning is able to summon more powerful monsters "
     "with upgrading my level!"},
    {{HUMAN_TYPE_SUPPORT_HERO, 4},
     "My name is Eigar who is mystic wizard! I'm the only successor from the greatest God species, and my "
     "skill Revive resurrects killed troops and heroes back to battle field!"},
    {{HUMAN_TYPE_SUPPORT_HERO, 5},
     "HaHa~ You finally summon me! I'm the Princess of magic, Ramu. Famous Magic skills of Dozeriz tribe "
     "have been passed on to only Royal Family. My skill Lovely Resizing increases all of our heroes and "
     "troops' power and skill with upgrading my level. I think Lovely resize is the most powerful skill!!"},
    {{HUMAN_TYPE_SUPPORT_HERO, 8},
     "My name is Vora having skill of white magic! My job is healing our troops during combat!"},
    {{HUMAN_TYPE_SUPPORT_HERO, 10},
     "My name is Kari who is a female shaman of Dozeriz tribe. I obtained a favor from 'Rizezi' a master of "
     "the stars. I heal injured during the combat."},
    {{HUMAN_TYPE_MAGIC_HERO, 2},
     "Hey~ Summoner~ My name is Cube. My planet 'hortus' belongs to 'Natura' the Elephant of life. Not only "
     "I protect life but also I'm the Cube restricting the space! My skill Confining Space Cube has "
     "unlimited power able to even imprison Dodaze into the space and make Dodaze incompetent. I will "
     "protect you!"},
    {{HUMAN_TYPE_MAGIC_HERO, 3},
     "I'm the the witch of glacier, Lyneveth from Astral tribe. I came from the planet of life hortus! My "
     "skill Icicle Frozen drops glacier from sky and killed enemies with dot damage. You summoned me, so I "
     "will help you for Dozeriz planet."},
    {{HUMAN_TYPE_MAGIC_HERO, 6},
     "Who did summon me? I'm the greatest wizard of whole universe, Rad! Even Dodaze was afraid of my power, "
     "so she sealed my unlimited spell. My skill Meteor burns enemies and will give them serious damage in "
     "the explosion range when it hit the ground!"},
    {{HUMAN_TYPE_MAGIC_HERO, 7},
     "HaHaHa~ How dare you summon me! My name is Murdoch. I'm the smartest scientist of the whole universe! "
     "My dream is to conquer universe with scientific power! My invention Psychic Laser gives 도트 damage to "
     "enemies and consume their strength. Anyway, Do not touch 'Lyneveth'! She is mine!!!!!"},
    {{HUMAN_TYPE_MAGIC_HERO, 9},
     "Hi~ My name is Karmu! Be care full! I'm only 15years old sensitive girl, and The black dragon came to "
     "indwell my soul! I throw black dragon's sickle to enemies."},
};

// Keyed by type and rank, with a row for each of the three brownie types at the ranks S, A, B and
// C, twelve in all. The rates in the words follow the rank: 500 a second for S, 200 for A, 150 for
// B and 100 for C. They are only text, tied to no constant, so a change to what a brownie produces
// has to be repeated here by hand.
constexpr Speech<BrownieKind> kBrownieSpeeches[]{
    {{HUMAN_TYPE_ANU_BROWNIE, Rank::kS},
     "HaHaHaHaHa~~ Worship me! I'm the king of Anu,\u3000Anus! I produce 500 anu per every second!!! Is that "
     "amazing? Combats and resources are the same! Don't woory about output! You just do your job! battle!!"},
    {{HUMAN_TYPE_QUARK_BROWNIE, Rank::kS},
     "Hi~ I think somebody up there love you~ My name is QuarkLa who is the ower of quark mine! I produce "
     "500 quark per every second! I think you are already rich!"},
    {{HUMAN_TYPE_ETHER_BROWNIE, Rank::kS},
     "Nice to meet you! My name is Ethel who is a heiress of superuniverse company 'Ether chemical'. From "
     "now on, You summon me, so I will produce 500 ether for you!!!"},
    {{HUMAN_TYPE_ANU_BROWNIE, Rank::kA}, "Hi! My name is Gommori! I produce 200 anu per every second!"},
    {{HUMAN_TYPE_QUARK_BROWNIE, Rank::kA},
     "I'm really shy.. I am pigeon hearted brownie Gaemori. I produce 200 quark per every second! Is that ok "
     "with you?"},
    {{HUMAN_TYPE_ETHER_BROWNIE, Rank::kA},
     "Wow~ You are so lucky to summon me! by the way, my name is Hellar! I produce 200 ether per every "
     "second! You will see my output, almost like my beauty!"},
    {{HUMAN_TYPE_ANU_BROWNIE, Rank::kB},
     "Hi! I'm Mori! I'm the brownie producing 150 anu per every second. It is so easy to me"},
    {{HUMAN_TYPE_QUARK_BROWNIE, Rank::kB},
     "Hello, I'm Hurcle! I'm an early bird brownie producing 150 quark per every second."},
    {{HUMAN_TYPE_ETHER_BROWNIE, Rank::kB},
     "HaHaHa~ congratuation! Hi! My name is Somori! I'm the brownie producing 150 ether per every second!"},
    {{HUMAN_TYPE_ANU_BROWNIE, Rank::kC},
     "Hi! My name is Yelly! I'm the brownie producing 100 anu per every second.Is that not tremendous?"},
    {{HUMAN_TYPE_QUARK_BROWNIE, Rank::kC},
     "Hi~ My name is Redo! I produce 100 quark per every second! You ain't seen nothing!"},
    {{HUMAN_TYPE_ETHER_BROWNIE, Rank::kC},
     "Hi! My name is Cyan! I'm the brownie producing 100 anu per every second!"},
};

// Searches row by row, which is enough for tables of thirty and twelve rows read once in a while.
// Taking the table as a reference to an array keeps its length in Count; as a pointer it would
// lose the length, and std::end couldn't tell where the rows stop.
template <typename Kind, std::size_t Count>
std::string_view SpeechOf(const Speech<Kind> (&speeches)[Count], Kind speaker) {
  // The projection compares the speaker of a row, not the row itself. For {HUMAN_TYPE_MAGIC_HERO,
  // 2} the search passes the 25 melee, ranged and support rows and stops at the first magic one.
  const auto found = std::ranges::find(speeches, speaker, &Speech<Kind>::speaker);
  // Without a match, found is the end of the table and mustn't be dereferenced. The empty view
  // isn't reported as an error: SummonAltar::ShowSpeech shows its bubble whatever the text, so an
  // empty one passed there gives a blank bubble.
  return found != std::end(speeches) ? found->text : "";
}

}  // namespace

// The table and the argument both fix Kind as HeroKind. A kind without a row is allowed, so
// callers needn't check first.
std::string_view HeroSpeech(HeroKind kind) { return SpeechOf(kHeroSpeeches, kind); }

// A new rank or brownie type compiles without a row in the table and then has nothing to say, so
// it needs its row added by hand.
std::string_view BrownieSpeech(BrownieKind kind) { return SpeechOf(kBrownieSpeeches, kind); }

}  // namespace tavin
