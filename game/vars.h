// VARS: the shared state of the whole program. Plain global data; every
// subsystem reads and writes it under these names. The values are kept in one
// record so that a test (or a new run) can put the whole state back at once.
#pragma once
#include <string>

#include "game/arr.h"
#include "game/types.h"

using BIDS = Arr2<i16, 1, 12, 1, 4>;             // round, column (1 = dealer)
using HANDSUIT = Arr2<i16, 1, 4, 1, 4>;          // [hand, suit]
using CARDS = Arr3<i16, 1, 4, 1, 4, 0, 13>;      // [hand, suit, 0..13]
using HANDREAL = Arr2<real, 1, 4, 1, 5>;         // [hand, suit 1..4 / 5 = total]
using MODEL = Arr3<i16, 1, 4, 1, 4, 1, 4>;       // [viewer, player, suit]
using HANDFLAG = Arr<bool, 1, 4>;

// The start-up state is the set of initialisers in this record, because RESETVARS assigns a
// freshly built VarsState over g_vars. A new field therefore needs its initial value here, and an
// alias in the list below if other code is to use it by its plain name.
struct VarsState {
  // Deal
  HANDSUIT LG{};
  // Cards of a suit stand in slots 1 to LG[h][s], highest first; INSER and DELET keep that order.
  // DELET leaves an old value behind the last card, so the length decides what is valid, not the
  // slot contents.
  CARDS CD{};
  HANDSUIT LG2{};
  CARDS CD2{};
  Arr2<bool, 1, 4, 1, 13> PCARDS{};
  // SORTLG fills this for one hand at a time: row k holds the k-th longest suit in column 1 and
  // its length in column 2. Equal lengths keep the higher suit first, and the next call overwrites
  // the result.
  HANDSUIT LGS{};
  // PLAY_COR3NONTRUMP takes a zero in slot 1 to mean that the hand has no card of the suit.
  CARDS RRCD{};
  CARDS RPCD{};

  // Deal parameters and evaluation
  i16 SPELNR = 1;
  i16 KWETS = 1;
  // Origin of the bidding columns: INDEXX turns a seat into a column and BIDINDEX turns it back.
  // With OHAND 2, seat 1 becomes column 4, and column 4 becomes seat 1 again.
  i16 OHAND = 1;
  HANDFLAG KHAND{};
  // Column 5 is the total and must move with the suit cells. PLAY_COR3PTN takes an honour off
  // both.
  HANDREAL HCP{};
  HANDREAL VHCP{};
  HANDREAL LOOS{};
  Arr<i16, 1, 4> MANCHE{};
  Arr<i16, 1, 4> SLAM{};

  // Hand model
  MODEL GLG{};
  // Least length the viewer allows the player in the suit; MGLG is the greatest and GLG the
  // working guess. CORGUESS clamps its target between the two, and SUBLENG and ADDLENG trade cards
  // between rows to reach it.
  MODEL SGLG{};
  MODEL MGLG{};
  // Guessed points per [viewer, player]. When the player is not the viewer, CORPTS shifts whole
  // points until the viewer's real points plus the three guesses total between 39.5 and 40.5.
  HANDREAL GPTS{};
  HANDREAL SGPTS{};
  HANDREAL MGPTS{};
  HANDREAL GLS{};
  // GMAKE stores 10 * (combined least length - 6) + suit and keeps the larger code, so eight
  // hearts between two hands give 23.
  HANDSUIT GFIT{};
  Arr<i16, 1, 4> FIT{};

  // Auction state
  i16 HAND = 0;
  // An unseen argument of CORGUESS, GMAKE and PLAY_COR3PTN, so it must match the player being
  // handled before they are called.
  i16 HAP = 0;
  i16 BIDHL = 0;
  i16 BIDHR = 0;
  i16 RONDE = 0;
  i16 BIDNUM = 0;
  i16 BID = 0;
  u8 COL = 0;
  i16 BIDR = 0;
  i16 BIDP = 0;
  i16 BIDL = 0;
  u8 COLR = 0;
  u8 COLP = 0;
  u8 COLL = 0;
  i16 BIDV = 10;
  // PLAY_COR3NONTRUMP indexes the suit tables with this, so it must be 1 to 4 when that runs.
  u8 COLV = 0;
  i16 HANDV = 0;
  i16 PASS = 0;
  i16 BIDSTAT = 1;
  // While true, CORGUESS may settle a crossed points range by pulling the least below the
  // greatest, but just when the viewer is the player or HAP.
  bool BIDFLAG = true;
  bool FRST = false;
  BIDS BD{};
  HANDFLAG MR{};
  Arr<i16, 1, 4> STATUS{};
  i16 OPHAND = 0;
  HANDFLAG RF{};
  HANDFLAG MF{};
  HANDFLAG AZENF{};
  HANDFLAG CUEF{};
  HANDFLAG STAYF{};
  HANDFLAG TRANSF{};
  i16 AZENC = 0;
  // Starts at -1 rather than zero, so clearing it to zero does not restore the start state.
  HANDSUIT CUETAB = minus_one();
  HANDSUIT STOPS{};
  bool DBF = false;
  bool RDF = false;

  // Play state
  i16 LEADER = 0;
  // Zero matches no seat, so SUBLENG leaves no hand out of its trades on this account until a
  // dummy is set.
  i16 DUM = 0;
  i16 SLRONDE = 0;
  i16 TRL = 0;
  i16 TRV = 0;
  // PLAY_COR3LG marks a player void in this suit when the card played is of another one. It must
  // already hold the suit led when the leader's own card is processed, or the leader would be
  // taken as void.
  u8 COLASK = 0;
  u8 COLH = 0;
  i16 NUMH = 0;
  i16 NUM = 0;
  i16 SLAGEN = 0;
  i16 SLLOS = 0;
  i16 SLAIM = 0;
  // Cards left in each hand. CORSGMG_CORLGHND derives length bounds from it: with 13 cards and
  // least lengths 5, 3 and 2 in the other suits, the fourth suit can hold at most 3.
  Arr<i16, 1, 4> CART = thirteen();
  // Cards left in each suit over all four hands. It has to fall together with CART and LG, since
  // CORSGMG_CORLGCOLOR subtracts the viewer's own LG from it to bound the other players.
  Arr<i16, 1, 4> COLT = thirteen();
  // Unfilled cells are 0/0, which is no real card because suits and values both start at 1.
  Arr2<CDPAIR, 1, 13, 1, 5> CDRONDE{};
  bool WHANDL = false;
  Arr2<i16, 1, 4, 1, 5> TRICK{};
  HANDSUIT TYPT{};
  HANDSUIT TYPH{};
  Arr<i16, 1, 4> SNITV{};
  Arr<i16, 1, 2> PRIOR{};

  // Options and control
  HANDFLAG WHAND{{true, true, false, true}};
  bool HIDEF = true;
  i16 HANDS = 3;
  i16 SPV = 1;
  bool BW = false;
  bool SAVEPOS = true;
  bool PRINTPOS = true;
  bool DUMPLAY = true;
  bool AUTOSING = true;
  bool VIERHOOG = false;
  bool VIERFORCE = false;
  bool MPLAY = false;
  bool PGH = false;
  i16 DELAYA = 7;
  i16 DELAYB = 10;
  i16 DELAYC = 5;
  i16 PAUSETIME = 0;
  bool PREVSAV = true;
  bool GONOW = false;
  bool MAINFLAG = false;

  // Teams match
  bool MPFIRST = true;
  i16 MPSCO1 = 0;
  i16 MPSCO2 = 0;
  i16 MPSCO = 0;
  i16 MRESULT = 0;
  BIDS MBD{};

  // Colours (palette indexes)
  i16 COBK = 2;
  i16 CO1 = 1;
  i16 CO7 = 7;
  i16 CO14B = 14;
  i16 CO14T = 14;
  i16 COF0 = 0;
  i16 COF1 = 1;
  i16 COF2 = 0;
  i16 COF4 = 4;
  i16 COF15 = 15;

  // Screen and layout
  i16 GRAPHDRIVER = 0;
  i16 GRAPHMODE = 0;
  i16 GETMX = 639;
  i16 GETMY = 349;
  i16 GETMZ = 350;
  i16 FFONT = 0;
  i16 GFONT = 0;

  // Fixed texts
  Arr<char, 1, 4> HR{{'N', 'O', 'Z', 'W'}};
  // The order is the sixteen-board vulnerability cycle of duplicate bridge, beginning with neither
  // side, so entries cannot be rearranged.
  Arr<std::string, 1, 16> KR{{" -", " NZ", " OW", " A", " NZ", " OW", " A", " -", " OW", " A", " -",
                              " NZ", " A", " -", " NZ", " OW"}};
  Arr<char, 1, 4> SYMB{{'\x05', '\x04', '\x03', '\x06'}};
  // Indexed by card value, so 1 gives '2', 9 gives 'T' and 13 gives 'A'.
  Arr<char, 1, 13> HONN{{'2', '3', '4', '5', '6', '7', '8', '9', 'T', 'B', 'V', 'H', 'A'}};
  std::string OPATH;
  std::string OPATH2;

  // Scratch
  std::string NAME;
  // Shared scratch: a called routine that also uses it overwrites the caller's value.
  i16 I = 0;
  i16 J = 0;
  unsigned char CH = 0;
  bool ERF = false;

  // MAIN and the title screen
  std::string CR2;  // the title screen's line under its box; nothing sets it

 private:
  static HANDSUIT minus_one() {
    HANDSUIT a{};
    fill_all(a, i16(-1));
    return a;
  }
  // Serves both CART and COLT, as a full deal has thirteen cards per hand and thirteen per suit.
  static Arr<i16, 1, 4> thirteen() { return {{13, 13, 13, 13}}; }
};

extern VarsState g_vars;

// Puts the whole shared state (VARS and VARS2) back to its start-up values.
void RESETVARS();

// The shared variables under their own names.
inline auto& LG = g_vars.LG;
// Each alias refers to the member itself, not a copy, and stays valid after RESETVARS because that
// assigns into the same g_vars object.
inline auto& CD = g_vars.CD;
inline auto& LG2 = g_vars.LG2;
inline auto& CD2 = g_vars.CD2;
inline auto& PCARDS = g_vars.PCARDS;
inline auto& LGS = g_vars.LGS;
inline auto& RRCD = g_vars.RRCD;
inline auto& RPCD = g_vars.RPCD;
inline auto& SPELNR = g_vars.SPELNR;
inline auto& KWETS = g_vars.KWETS;
inline auto& OHAND = g_vars.OHAND;
inline auto& KHAND = g_vars.KHAND;
inline auto& HCP = g_vars.HCP;
inline auto& VHCP = g_vars.VHCP;
inline auto& LOOS = g_vars.LOOS;
inline auto& MANCHE = g_vars.MANCHE;
inline auto& SLAM = g_vars.SLAM;
inline auto& GLG = g_vars.GLG;
inline auto& SGLG = g_vars.SGLG;
inline auto& MGLG = g_vars.MGLG;
inline auto& GPTS = g_vars.GPTS;
inline auto& SGPTS = g_vars.SGPTS;
inline auto& MGPTS = g_vars.MGPTS;
inline auto& GLS = g_vars.GLS;
inline auto& GFIT = g_vars.GFIT;
inline auto& FIT = g_vars.FIT;
inline auto& HAND = g_vars.HAND;
inline auto& HAP = g_vars.HAP;
inline auto& BIDHL = g_vars.BIDHL;
inline auto& BIDHR = g_vars.BIDHR;
inline auto& RONDE = g_vars.RONDE;
inline auto& BIDNUM = g_vars.BIDNUM;
inline auto& BID = g_vars.BID;
inline auto& COL = g_vars.COL;
inline auto& BIDR = g_vars.BIDR;
inline auto& BIDP = g_vars.BIDP;
inline auto& BIDL = g_vars.BIDL;
inline auto& COLR = g_vars.COLR;
inline auto& COLP = g_vars.COLP;
inline auto& COLL = g_vars.COLL;
inline auto& BIDV = g_vars.BIDV;
inline auto& COLV = g_vars.COLV;
inline auto& HANDV = g_vars.HANDV;
inline auto& PASS = g_vars.PASS;
inline auto& BIDSTAT = g_vars.BIDSTAT;
inline auto& BIDFLAG = g_vars.BIDFLAG;
inline auto& FRST = g_vars.FRST;
inline auto& BD = g_vars.BD;
inline auto& MR = g_vars.MR;
inline auto& STATUS = g_vars.STATUS;
inline auto& OPHAND = g_vars.OPHAND;
inline auto& RF = g_vars.RF;
inline auto& MF = g_vars.MF;
inline auto& AZENF = g_vars.AZENF;
inline auto& CUEF = g_vars.CUEF;
inline auto& STAYF = g_vars.STAYF;
inline auto& TRANSF = g_vars.TRANSF;
inline auto& AZENC = g_vars.AZENC;
inline auto& CUETAB = g_vars.CUETAB;
inline auto& STOPS = g_vars.STOPS;
inline auto& DBF = g_vars.DBF;
inline auto& RDF = g_vars.RDF;
inline auto& LEADER = g_vars.LEADER;
inline auto& DUM = g_vars.DUM;
inline auto& SLRONDE = g_vars.SLRONDE;
inline auto& TRL = g_vars.TRL;
inline auto& TRV = g_vars.TRV;
inline auto& COLASK = g_vars.COLASK;
inline auto& COLH = g_vars.COLH;
inline auto& NUMH = g_vars.NUMH;
inline auto& NUM = g_vars.NUM;
inline auto& SLAGEN = g_vars.SLAGEN;
inline auto& SLLOS = g_vars.SLLOS;
inline auto& SLAIM = g_vars.SLAIM;
inline auto& CART = g_vars.CART;
inline auto& COLT = g_vars.COLT;
inline auto& CDRONDE = g_vars.CDRONDE;
inline auto& WHANDL = g_vars.WHANDL;
inline auto& TRICK = g_vars.TRICK;
inline auto& TYPT = g_vars.TYPT;
inline auto& TYPH = g_vars.TYPH;
inline auto& SNITV = g_vars.SNITV;
inline auto& PRIOR = g_vars.PRIOR;
inline auto& WHAND = g_vars.WHAND;
inline auto& HIDEF = g_vars.HIDEF;
inline auto& HANDS = g_vars.HANDS;
inline auto& SPV = g_vars.SPV;
inline auto& BW = g_vars.BW;
inline auto& SAVEPOS = g_vars.SAVEPOS;
inline auto& PRINTPOS = g_vars.PRINTPOS;
inline auto& DUMPLAY = g_vars.DUMPLAY;
inline auto& AUTOSING = g_vars.AUTOSING;
inline auto& VIERHOOG = g_vars.VIERHOOG;
inline auto& VIERFORCE = g_vars.VIERFORCE;
inline auto& MPLAY = g_vars.MPLAY;
inline auto& PGH = g_vars.PGH;
inline auto& DELAYA = g_vars.DELAYA;
inline auto& DELAYB = g_vars.DELAYB;
inline auto& DELAYC = g_vars.DELAYC;
inline auto& PAUSETIME = g_vars.PAUSETIME;
inline auto& PREVSAV = g_vars.PREVSAV;
inline auto& GONOW = g_vars.GONOW;
inline auto& MAINFLAG = g_vars.MAINFLAG;
inline auto& MPFIRST = g_vars.MPFIRST;
inline auto& MPSCO1 = g_vars.MPSCO1;
inline auto& MPSCO2 = g_vars.MPSCO2;
inline auto& MPSCO = g_vars.MPSCO;
inline auto& MRESULT = g_vars.MRESULT;
inline auto& MBD = g_vars.MBD;
inline auto& COBK = g_vars.COBK;
inline auto& CO1 = g_vars.CO1;
inline auto& CO7 = g_vars.CO7;
inline auto& CO14B = g_vars.CO14B;
inline auto& CO14T = g_vars.CO14T;
inline auto& COF0 = g_vars.COF0;
inline auto& COF1 = g_vars.COF1;
inline auto& COF2 = g_vars.COF2;
inline auto& COF4 = g_vars.COF4;
inline auto& COF15 = g_vars.COF15;
inline auto& GRAPHDRIVER = g_vars.GRAPHDRIVER;
inline auto& GRAPHMODE = g_vars.GRAPHMODE;
inline auto& GETMX = g_vars.GETMX;
inline auto& GETMY = g_vars.GETMY;
inline auto& GETMZ = g_vars.GETMZ;
inline auto& FFONT = g_vars.FFONT;
inline auto& GFONT = g_vars.GFONT;
inline auto& HR = g_vars.HR;
inline auto& KR = g_vars.KR;
inline auto& SYMB = g_vars.SYMB;
inline auto& HONN = g_vars.HONN;
inline auto& OPATH = g_vars.OPATH;
inline auto& OPATH2 = g_vars.OPATH2;
inline auto& NAME = g_vars.NAME;
inline auto& I = g_vars.I;
inline auto& J = g_vars.J;
inline auto& CH = g_vars.CH;
inline auto& ERF = g_vars.ERF;

// MAIN and the title screen
inline auto& CR2 = g_vars.CR2;
