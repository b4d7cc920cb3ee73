// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows, in one place. Polish, stored as UTF-8; each one
// must stay representable in Windows-1250 (a test reads this file to check).
#pragma once

#include <array>
#include <string_view>

// The hand checks' messages for one side.
struct TSideTexts {
  std::string_view EmptyHand;
  std::string_view RefillBefore;  // the number of cards taken up stands between these two
  std::string_view RefillAfter;
  std::string_view Lost;
};

inline constexpr TSideTexts PlayerTexts{
    "Skończyły ci się karty w rece. Sprawdze czy masz jakieś wygrane na kupce...?(kliknij OK)",
    "Tutaj były karty - zarobiłeś ",
    " punktów i grasz dalej.",
    "Niestety tutaj tez nic nie ma... przegrywasz wojne. Grasz dalej ?",
};

inline constexpr TSideTexts ComputerTexts{
    "Komputer nie ma kart w rece. Sprawdze czy ma jakies wygrane na kupce...?(kliknij OK)",
    "Tutaj były karty - komputer zarobił ",
    " punktów i gra dalej.",
    "Niestety tutaj tez nic nie ma. Komputer przegrywa. Gramy dalej?",
};

// The outcome of a duel, written over the table.
inline constexpr std::string_view PlayerWinsText = "wygrywasz";
inline constexpr std::string_view ComputerWinsText = "wygrywa komputer";
inline constexpr std::string_view WarText = ">wojna<";

// The main window.
inline constexpr std::string_view AppTitle = "Trebolanda";
inline constexpr std::string_view DealCaption = "Rozdaj";
inline constexpr std::string_view ResultsCaption = "Wyniki";
inline constexpr std::string_view PlayerCaption = "Gracz";
inline constexpr std::string_view ComputerCaption = "Komputer";
inline constexpr std::string_view PointsCaption = "Punktów";
inline constexpr std::string_view DuelCaption = "Pojedynek";
inline constexpr std::string_view HelpMark = "?";

// The menu of the game's options (a right-click on the table, the Menu key or
// Shift+F10), each item with its key.
inline constexpr std::string_view OptionsMenuCaption = "Opcje gry";
inline constexpr std::string_view AutoPlayCaption = "Graj sam";
inline constexpr std::string_view PaceCaption = "Tempo";
inline constexpr std::string_view NormalPaceCaption = "Zwykłe";
inline constexpr std::string_view FastPaceCaption = "Szybkie";
inline constexpr std::string_view VeryFastPaceCaption = "Bardzo szybkie";
inline constexpr std::string_view FasterCaption = "Szybciej";
inline constexpr std::string_view SlowerCaption = "Wolniej";
inline constexpr std::string_view PauseCaption = "Pauza";
inline constexpr std::string_view MusicCaption = "Muzyka";
inline constexpr std::string_view EffectsCaption = "Odgłosy walki";
inline constexpr std::string_view FinishCaption = "Dokończ grę";
inline constexpr std::string_view ShuffleWonCaption = "Tasuj zebrane karty";
// Told to a screen reader as the house rule goes on or off.
inline constexpr std::string_view ShuffleWonOnSpoken = "Tasuj zebrane karty włączone";
inline constexpr std::string_view ShuffleWonOffSpoken = "Tasuj zebrane karty wyłączone";

// Message boxes.
inline constexpr std::string_view InformationTitle = "Informacja";
inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view YesCaption = "Tak";
inline constexpr std::string_view NoCaption = "Nie";

// The error box, for an error that escapes a command.
inline constexpr std::string_view UnknownErrorText = "Nieznany błąd";
inline constexpr std::string_view CardLoadErrorText = "Nie można wczytać obrazka karty ";
inline constexpr std::string_view FileMissingText = "nie ma takiego pliku";
inline constexpr std::string_view FileUnreadableText = "nie można go odczytać";
inline constexpr std::string_view NotABitmapText = "to nie jest poprawna bitmapa";
inline constexpr std::string_view FileTruncatedText = "plik jest ucięty";
inline constexpr std::string_view PictureTooLargeText = "obrazek jest za duży";
inline constexpr std::string_view FolderUnreadableText = "nie można odczytać folderu, w którym leży";
inline constexpr std::string_view IsAFolderText = "to jest folder, a nie plik";
inline constexpr std::string_view NotARegularFileText = "to nie jest zwykły plik";
inline constexpr std::string_view PaletteMissingText = "brak palety kolorów";

// Why a sound does not open. The game only beeps; these are for whoever looks.
inline constexpr std::string_view SoundTooLargeText = "dźwięk jest za duży";
inline constexpr std::string_view SoundEmptyText = "dźwięk nie ma ani jednej próbki";

// What a screen reader says of the main window's controls: a name, then what it does.
struct TAccessibleText {
  std::string_view Name;
  std::string_view Description;
};
inline constexpr TAccessibleText PlayerDeckAccessible{"Twoja talia", "Kliknij, aby wystawić kartę na stół."};
inline constexpr TAccessibleText PlayerCardAccessible{"Twoja karta", "Karta, którą wystawiłeś."};
inline constexpr TAccessibleText ComputerDeckAccessible{"Talia komputera", "Komputer wystawia kartę po Tobie."};
inline constexpr TAccessibleText ComputerCardAccessible{"Karta komputera", "Karta, którą wystawił komputer."};
inline constexpr TAccessibleText BannerAccessible{"Pojedynek", "Kliknij, aby karty stoczyły pojedynek."};
inline constexpr TAccessibleText OutcomeAccessible{"Wynik pojedynku", ""};
inline constexpr TAccessibleText PlayerScoreAccessible{"Punkty gracza", ""};
inline constexpr TAccessibleText ComputerScoreAccessible{"Punkty komputera", ""};
inline constexpr TAccessibleText HelpMarkAccessible{"Pomoc", "Otwiera okno pomocy."};
inline constexpr TAccessibleText MinimiseAccessible{"Minimalizuj", "Chowa grę na pasek zadań."};
inline constexpr TAccessibleText CloseAccessible{"Zakończ", "Kończy grę."};
inline constexpr TAccessibleText DealAccessible{"Rozdaj", "Rozdaje nowe karty; punkty zostają."};
inline constexpr TAccessibleText ResultsAccessible{"Wyniki", "Pokazuje albo chowa punkty obu stron."};

// Said on the terminal when the screen named cannot be opened; the name stands between the two.
inline constexpr std::string_view DisplayUnavailableBefore = "wojna: nie można otworzyć ekranu „";
inline constexpr std::string_view DisplayUnavailableAfter = "”; sprawdź zmienną DISPLAY albo uruchom grę przez: xvfb-run ./run";
// Said on the terminal when QT_SCALE_FACTOR holds no positive number; its value follows.
inline constexpr std::string_view ScaleFactorIgnoredText = "wojna: pomijam QT_SCALE_FACTOR, bo to nie jest liczba dodatnia: ";
// Said on the terminal when a limit of the address space (ulimit -v) leaves
// the game too little room for its threads: the limit, then what the game
// needs, each followed by MegabytesText.
inline constexpr std::string_view AddressSpaceLimitText = "wojna: za mało przestrzeni adresowej: limit (ulimit -v) to ";
inline constexpr std::string_view AddressSpaceNeedText = ", a gra potrzebuje co najmniej ";
inline constexpr std::string_view MegabytesText = " MB";
// Said on the terminal when the session's D-Bus does not answer at start-up.
inline constexpr std::string_view SessionBusSilentText =
    "wojna: magistrala sesji D-Bus nie odpowiada; gra działa bez czytnika ekranu";

// What a screen reader says as the game goes on: the card a side placed (its
// rank, then its suit).
inline constexpr std::array<std::string_view, 13> RankSpoken{
    "dwójka", "trójka", "czwórka", "piątka", "szóstka", "siódemka", "ósemka",
    "dziewiątka", "dziesiątka", "walet", "dama", "król", "as",
};
inline constexpr std::string_view HeartsSpoken = "kier";
inline constexpr std::string_view SpadesSpoken = "pik";

// A counted noun: after 1; after 2 to 4 (but not 12 to 14, and so on for
// each hundred); after any other number.
struct TPluralForms {
  std::string_view One;
  std::string_view Few;
  std::string_view Many;
};
inline constexpr TPluralForms CardsNominative{"karta", "karty", "kart"};
inline constexpr TPluralForms CardsAccusative{"kartę", "karty", "kart"};
inline constexpr TPluralForms DuelsNominative{"pojedynek", "pojedynki", "pojedynków"};
inline constexpr TPluralForms PointsNominative{"punkt", "punkty", "punktów"};
inline constexpr TPluralForms TimesNominative{"raz", "razy", "razy"};

// A game that goes round, told in the story window and asked about when
// auto-play meets it: "od pojedynku 2326 wszystko powtarza się co 676 pojedynków".
inline constexpr std::string_view LoopFromText = "od pojedynku ";  // the first duel of the round follows
inline constexpr std::string_view LoopEveryText = " wszystko powtarza się co ";  // the length of the round follows
// "Ta gra nie ma końca: od pojedynku … Rozdać nowe karty?"
inline constexpr std::string_view EndlessBefore = "Ta gra nie ma końca: ";
inline constexpr std::string_view DealAgainQuestion = " Rozdać nowe karty?";
// A finish that has done its work and found neither the end nor a repeat:
// "Rozegrano 5000000 pojedynków, a ta gra ani się nie skończyła, ani nie
// zaczęła się powtarzać. Rozdać nowe karty?"
inline constexpr std::string_view PlayedText = "Rozegrano ";  // the duels played follow
inline constexpr std::string_view NoEndNoRepeatText = ", a ta gra ani się nie skończyła, ani nie zaczęła się powtarzać.";
// What a finish did, in one notice: "Rozegrano 1388 pojedynków. Wygrane karty
// brałeś do ręki 12 razy i zarobiłeś 340 punktów, komputer 11 razy i zarobił 300 punktów."
inline constexpr std::string_view PlayerRefillsText = ". Wygrane karty brałeś do ręki ";
inline constexpr std::string_view PlayerEarnedText = " i zarobiłeś ";
inline constexpr std::string_view ComputerRefillsText = ", komputer ";
inline constexpr std::string_view ComputerEarnedText = " i zarobił ";

// The news of the table as a screen reader tells it. The first placement and
// the first outcome of a run come in full, so that the short forms after them
// are understood: "Ty: as pik, komputer: dwójka kier. Pojedynek czeka.", then
// "As kontra dwójka."; "Wygrywasz. Masz 27 kart, komputer 25.", then
// "Wygrywasz, 27 do 25.". Counts are the player's first.
inline constexpr std::string_view DealSpoken = "Nowe rozdanie: po ";  // the cards each side holds follow
inline constexpr std::string_view PlayerPlacedSpoken = "Ty: ";
inline constexpr std::string_view ComputerPlacedSpoken = ", komputer: ";
inline constexpr std::string_view BannerShownSpoken = ". Pojedynek czeka.";
inline constexpr std::string_view VersusSpoken = " kontra ";
inline constexpr std::string_view PlayerWinsSpoken = "Wygrywasz";
inline constexpr std::string_view ComputerWinsSpoken = "Przegrywasz";
inline constexpr std::string_view PlayerWinsWarSpoken = "Wygrywasz wojnę";
inline constexpr std::string_view ComputerWinsWarSpoken = "Przegrywasz wojnę";
inline constexpr std::string_view WarSpoken = "Wojna!";
inline constexpr std::string_view YouHaveSpoken = "Masz ";
inline constexpr std::string_view ComputerHasSpoken = ", komputer ";
inline constexpr std::string_view CountsToSpoken = " do ";
// Between a control's name and the value it shows, for flat review: "Punkty gracza: 7".
inline constexpr std::string_view ValueSeparator = ": ";
// What a deck holds, after its name: the hand, then the won pile:
// "Twoja talia: 17 kart, wygrane: 9".
inline constexpr std::string_view WonPileSpoken = ", wygrane: ";

// The story of the game (the menu's "Przebieg gry", key G): its window, its
// figures as "name: value", and the one line a screen reader reads of its
// chart: "Pojedynek 143: Ty 31 kart, komputer 21; prowadzisz od pojedynku 120".
inline constexpr std::string_view StoryCaption = "Przebieg gry";
inline constexpr std::string_view StoryGameHeading = "Ta gra";
inline constexpr std::string_view StorySittingHeading = "Od uruchomienia";
inline constexpr std::string_view DuelsLabel = "Pojedynki";
inline constexpr std::string_view WarsLabel = "Wojny";
inline constexpr std::string_view DeepestWarLabel = "Najgłębsza wojna";
inline constexpr std::string_view LongestRunsLabel = "Najdłuższa seria wygranych";
inline constexpr std::string_view TimePlayedLabel = "Czas gry";
inline constexpr std::string_view GamesWonLabel = "Gry wygrane";
inline constexpr std::string_view GamesLostLabel = "Gry przegrane";
// Whether the game goes round: "Pętla: od pojedynku 2326 wszystko powtarza się co 676 pojedynków".
inline constexpr std::string_view LoopLabel = "Pętla";
inline constexpr std::string_view NoLoopText = "nie znaleziono";
inline constexpr std::string_view LoopUnwatchedText = "nie szukam, bo zebrane karty są tasowane";
inline constexpr std::string_view LoopLegend = "pętla";
inline constexpr std::string_view PlayerLegend = "Ty";
inline constexpr std::string_view ComputerLegend = "komputer";
inline constexpr std::string_view WarLegend = "wojna";
inline constexpr std::string_view NotDealtSpoken = "Karty nie zostały jeszcze rozdane";
inline constexpr std::string_view NewGameSpoken = "Nowa gra";
inline constexpr std::string_view DuelNumberSpoken = "Pojedynek ";
inline constexpr std::string_view YouSpoken = ": Ty ";
inline constexpr std::string_view PlayerLeadsSpoken = "; prowadzisz od pojedynku ";
inline constexpr std::string_view ComputerLeadsSpoken = "; prowadzi komputer od pojedynku ";
inline constexpr std::string_view LevelSpoken = "; remis";
inline constexpr std::string_view PlayerWonGameSpoken = "; wygrałeś tę grę";
inline constexpr std::string_view ComputerWonGameSpoken = "; komputer wygrał tę grę";

// Said on the terminal when there is no screen to open the window on.
inline constexpr std::string_view NoDisplayText =
    "wojna: brak ekranu (DISPLAY i WAYLAND_DISPLAY są puste); uruchom grę na pulpicie albo przez: xvfb-run ./run";

// The help window.
inline constexpr std::string_view HelpTitle = "Pomoc i informacje";
inline constexpr std::string_view MagazineHeading = "Dla magazynu: ";
inline constexpr std::string_view CloseCaption = "Zamknij";
inline constexpr std::array<std::string_view, 22> HelpLines{
    "Witaj Zelto Śmiałku !",
    "",
    "Wpakowałeś się w sam środek niezłej wojny! Co robić ",
    "???",
    "Nie masz wyboru musisz walczyć. Jak to zrobić?",
    "Po pierwsze kliknij Rozdaj. Ślepy los rozda Tobie i ",
    "Komputerowi, z którym sie zmierzysz po26 kart.",
    "Po drugie kliknij kartę po lewej stronie Planety, a na jej ",
    "środek wyjdzie Twój zawodnik.",
    "Teraz komputer wystawi swojego i pokaże sie napis ",
    "pojedynek. ",
    "Kliknij go a wasi zawodnicy zetrą się w boju. Kto ",
    "przegra traci zawodnika.",
    "",
    "Kiedy skończą Ci sie karty w reku dobrane zostaną te ",
    "które wygrałeś.",
    "Kiedy i tam zabraknie dzielnych wojowników bedziesz ",
    "mógł rozpocząć od nowa nie tracąc punktów.",
    "",
    "Powodzenia w boju życzy Fonderka i Autorzy.",
    "",
    "Gra studia Fonderka, zrobiona dla Trebolandy.",
};
