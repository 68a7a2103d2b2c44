#include "returns/dma/record_abz.h"

#include "returns/dma/chiavi_dma.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"
#include "returns/record_telematico.h"
#include "returns/valori_dma.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"

#include <functional>
#include <vector>

namespace returns::dma {

namespace {

struct Campo {
  int indice;
  int posizione;
  int larghezza;
  const char* tipo;
  std::function<QString()> valore;
};

// The fields in the order of their indexes: each value is taken (its lookups made) when its turn
// comes, formatted and written at its place; an empty value leaves its place blank. A field that
// fails is told, left blank, and the next one follows.
QString riempi(Corsa_DMA& corsa, const QString& procedura, const std::vector<Campo>& campi) {
  QString r = Record_Telematico_Vuoto();
  for (const Campo& c : campi) {
    try {
      QString v = c.valore();
      if (v.isEmpty()) continue;
      int larghezza = c.larghezza;
      int decimali = 0;
      QString resto;
      QString f = monthly::Formatta_770(corsa.ambiente().host(), v, QString::fromLatin1(c.tipo), larghezza,
                                        decimali, resto);
      if (!f.isEmpty()) Scrivi_In_Posizione(r, c.posizione, c.larghezza, f);
    } catch (const std::exception& e) {
      corsa.Errore_Campo(c.indice, procedura, e);
    }
  }
  return r;
}

std::function<QString()> fisso(const char* t) {
  return [t] { return QString::fromLatin1(t); };
}

QString istituto(Corsa_DMA& corsa, int tp) {
  QString v;
  Leggi_Id_Scuola_Istituto(corsa.ambiente(), corsa.parametri().Istituto, v, tp);
  return v;
}

QString capo(Corsa_DMA& corsa, int tp) {
  QString id = corsa.parametri().Capo;
  QString v;
  Leggi_Id_Dipendente(corsa.ambiente(), id, v, tp);
  return Valore_Letto(v);
}

QString comune(Corsa_DMA& corsa, const QString& id, int tp) {
  QString v;
  Leggi_Id_Comune(corsa.ambiente(), id, tp, v);
  return v;
}

QString cifre(QString v) {
  Elimina_Car(v, Solo_Cifre);
  return v;
}

QString otto(int n) {
  return QString::number(n);
}

}  // namespace

bool Controlla_Campo_RsvS(platform::Host& host, const QString& Titolo, const QString& Campo_RsvS) {
  if (Campo_RsvS.size() <= Massimo_Campo_RsvS) return true;
  host.messageBox(
      QStringLiteral("Il parametro <Campo_RsvS> supera i 200 caratteri ammessi nel record di testa della "
                     "DMA. Impossibile continuare."),
      platform::mb::Information, Titolo);
  return false;
}

QString Genera_Record_A_DMA(Corsa_DMA& corsa) {
  const QString rsv = corsa.parametri().Campo_RsvS.left(Massimo_Campo_RsvS);
  const std::vector<Campo> campi = {
      {1, 1, 1, "AN", fisso("A")},
      {3, 16, 5, "AN", [&] { return QStringLiteral("INP") + corsa.parametri().Anno.right(2); }},
      {4, 21, 2, "NU", fisso("01")},
      {5, 23, 16, "AN", [&] { return corsa.Cf_Istituto(); }},
      {7, 522, 4, "NU", fisso("0000")},
      {8, 526, 4, "NU", fisso("0000")},
      {12, 1698, static_cast<int>(std::max<qsizetype>(1, rsv.size())), "AN", [rsv] { return rsv; }},
      {13, 1898, 1, "AN", fisso("A")},
  };
  return riempi(corsa, QStringLiteral("Genera_Record_A_DMA"), campi);
}

QString Genera_Record_B_DMA(Corsa_DMA& corsa) {
  // The institute's own data stand in the ministry's place when it is the ministry itself.
  const bool ministero = corsa.Cf_Istituto() != corsa.parametri().Cf_Dicast;
  const auto ist = [&](int tp) { return [&, tp] { return istituto(corsa, tp); }; };
  const auto istCifre = [&](int tp) { return [&, tp] { return cifre(istituto(corsa, tp)); }; };
  const auto catasto = [&] { return comune(corsa, istituto(corsa, 3), Comune_Codice_Catastale); };
  const auto oppure = [&](const char* delMinistero,
                          std::function<QString()> proprio) -> std::function<QString()> {
    if (ministero) return fisso(delMinistero);
    return proprio;
  };
  const std::vector<Campo> campi = {
      {1, 1, 1, "AN", fisso("B")},
      {2, 2, 11, "CF", [&] { return corsa.Cf_Istituto(); }},
      {3, 13, 5, "AN", [&] { return corsa.Inpdap_Istituto(); }},
      {4, 18, 8, "NU", fisso("00000001")},
      {6, 33, 11, "CF", [&] { return corsa.parametri().Cf_Dicast; }},
      {7, 44, 11, "CF", [&] { return corsa.Cf_Istituto(); }},
      {8, 55, 5, "AN", [&] { return corsa.Inpdap_Istituto(); }},
      {12, 77, 2, "NU", fisso("15")},
      {13, 79, 11, "CF", [&] { return corsa.Cf_Istituto(); }},
      {15, 91, 6, "NU", [&] { return corsa.Mese() + corsa.parametri().Anno; }},
      {16, 97, 60, "AN", ist(0)},
      {17, 157, 4, "AN", catasto},
      {18, 161, 60, "AN", ist(4)},
      {19, 221, 5, "NU", ist(8)},
      {20, 226, 12, "AN", istCifre(5)},
      {21, 238, 12, "AN", istCifre(6)},
      {22, 250, 100, "AN", ist(7)},
      {23, 350, 60, "AN", oppure("MINISTERO DELLA PUBBLICA ISTRUZIONE", ist(0))},
      {24, 410, 4, "AN", oppure("H501", catasto)},
      {25, 414, 60, "AN", oppure("VIA TRASTEVERE", ist(4))},
      {26, 474, 5, "NU", oppure("00153", ist(8))},
      {27, 479, 12, "AN", oppure("", istCifre(5))},
      {28, 491, 12, "AN", oppure("", istCifre(6))},
      {29, 503, 100, "AN", oppure("", ist(7))},
      {30, 603, 60, "AN", ist(0)},
      {31, 663, 4, "AN", catasto},
      {32, 667, 60, "AN", ist(4)},
      {33, 727, 5, "NU", ist(8)},
      {34, 732, 12, "AN", istCifre(5)},
      {35, 744, 12, "AN", istCifre(6)},
      {36, 756, 100, "AN", ist(7)},
      {37, 856, 16, "CF", [&] { return capo(corsa, 1); }},
      {38, 872, 24, "AN", [&] { return capo(corsa, 4); }},
      {39, 896, 20, "AN", [&] { return capo(corsa, 5); }},
      {40, 916, 1, "AN", [&] { return capo(corsa, 3); }},
      {41, 917, 8, "DT", [&] { return capo(corsa, 6); }},
      {42, 925, 40, "AN", [&] { return comune(corsa, capo(corsa, 7), Comune_Nome); }},
      {43, 965, 2, "PR", [&] { return comune(corsa, capo(corsa, 7), Comune_Provincia); }},
      {44, 967, 1, "CB", fisso("1")},
      {45, 968, 8, "NU", fisso("00000000")},
      {46, 976, 8, "NU", fisso("00000000")},
      {47, 984, 8, "NU", fisso("00000000")},
      {48, 992, 8, "NU", fisso("00000000")},
      {50, 1016, 11, "NU", fisso("00000000000")},
      {56, 1029, 8, "NU", fisso("00000000")},
      {57, 1037, 8, "NU", fisso("00000000")},
      {58, 1045, 8, "NU", fisso("00000000")},
      {59, 1053, 8, "NU", fisso("00000000")},
      {60, 1061, 6, "AN", [&] { return corsa.parametri().Codice_Ateco; }},
      {61, 1067, 6, "AN", [&] { return corsa.parametri().Codice_Ateco; }},
      {66, 1898, 1, "AN", fisso("A")},
  };
  return riempi(corsa, QStringLiteral("Genera_Record_B_DMA"), campi);
}

void Scrivi_Conteggi_Record_B_DMA(Corsa_DMA& corsa, QString& Record_B, int Dipendenti, int Moduli_Z1,
                                  int Distinte_Z2, bool Con_Z3) {
  const std::pair<int, int> conti[] = {
      {968, Dipendenti}, {976, Moduli_Z1}, {984, Distinte_Z2}, {992, Con_Z3 ? 1 : 0}};
  for (const auto& [posizione, numero] : conti) {
    QString v = otto(numero);
    int larghezza = 8;
    int decimali = 0;
    QString resto;
    const QString f =
        monthly::Formatta_770(corsa.ambiente().host(), v, QStringLiteral("NU"), larghezza, decimali, resto);
    Scrivi_In_Posizione(Record_B, posizione, 8, f);
  }
}

QString Genera_Record_Z_DMA(Corsa_DMA& corsa, int Record_C, int Record_D) {
  const std::vector<Campo> campi = {
      {1, 1, 1, "AN", fisso("Z")},
      {3, 16, 9, "NU", fisso("000000001")},
      {4, 25, 9, "NU", [Record_C] { return otto(Record_C); }},
      {5, 34, 9, "NU", [Record_D] { return otto(Record_D); }},
      {8, 1898, 1, "AN", fisso("A")},
  };
  return riempi(corsa, QStringLiteral("Genera_Record_Z_DMA"), campi);
}

}  // namespace returns::dma
