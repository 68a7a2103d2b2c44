/*
 * Builds the records that frame a month's supply (A, B, the header of D, and Z) and stores their
 * fields in tb_sti_st_mod_t. Each record is a table of steps, and a step makes its value through a
 * function called only when its turn comes. scriviRecord writes the key fields, runs the table in
 * order, leaves out empty values and stops at the first failure. The step functions refer to
 * locals and parameters of the method that builds the table, so the table must be used before that
 * method returns.
 */
#include "returns/dma/scrittura_fornitura.h"

#include "platform/ambiente/ambiente.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/letture_invii.h"
#include "returns/valori_dma.h"

#include <functional>
#include <vector>

namespace returns::dma {

namespace {

// One field of a record: its number (empty: the step's own), its section (empty: the record's) and
// how its value is made.
struct Passo_Fornitura {
  // Also the number told when the step fails, even where the field is stored under another one.
  int passo;
  QString campo;
  QString sezione;
  std::function<QString()> valore;
};

QString quattroCifreFornitura(int n) {
  return (QStringLiteral("000") + QString::number(n)).right(4);
}

// The key fields, then each step in order. The month, the year and the institute of the run.
bool scriviRecord(Corsa_DMA& corsa, const QString& nome, const QString& gru, const QString& sezione,
                  const std::vector<Passo_Fornitura>& passi) {
  const QString ist = corsa.parametri().Istituto;
  const QString anno = corsa.parametri().Anno;
  const QString mese = corsa.Mese();
  // The keys go in under section "0000" before any step; if they fail, no step is run.
  if (!Scrive_Record_Chiavi_DMA_Voved(corsa, ist, anno, mese, QStringLiteral("0001"), Modello_Dma, gru,
                                      QStringLiteral("0000")))
    return false;
  for (const Passo_Fornitura& p : passi) {
    try {
      // Made inside the try, so a lookup that throws is told under this step's number, just like a
      // failed write.
      QString valore = p.valore();
      if (valore.isEmpty()) continue;
      int inserito = 0;
      // A section or field named by the step wins: in record B step 10 is stored as "0065", and in
      // the header of record D step 16 goes to section "9999" instead of "0000".
      Scrivi_Campo_Tb_sti_st_mod_t(corsa.ambiente(), inserito, ist, anno, mese, QStringLiteral("0001"),
                                   Modello_Dma, gru, p.sezione.isEmpty() ? sezione : p.sezione,
                                   p.campo.isEmpty() ? quattroCifreFornitura(p.passo) : p.campo, valore);
    } catch (const std::exception& e) {
      corsa.Errore_Campo(p.passo, nome, e);
      return false;
    }
  }
  return true;
}

QString costante(const char* testo) {
  return QString::fromUtf8(testo);
}

}  // namespace

// Field "0003" takes the last two digits of the run's year: 2009 gives "INP09".
bool Scrive_Record_A_Testa_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec) {
  const Parametri_DMA& p = corsa.parametri();
  const std::vector<Passo_Fornitura> passi{
      {1, {}, {}, [&] { return Tp_Rec; }},
      {3, {}, {}, [&] { return QStringLiteral("INP") + p.Anno.right(2); }},
      {4, {}, {}, [] { return QStringLiteral("01"); }},
      {5, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {7, {}, {}, [] { return QStringLiteral("0"); }},
      {8, {}, {}, [] { return QStringLiteral("0"); }},
      // Always written: a blank when the setting is empty.
      {12, {}, {}, [&] { return p.Campo_RsvS.isEmpty() ? QStringLiteral(" ") : p.Campo_RsvS; }},
      {13, {}, {}, [] { return QStringLiteral("A"); }},
  };
  return scriviRecord(corsa, QStringLiteral("Scrive_Record_A_Testa_DMA_Voved"), gruppo::Record_A,
                      QStringLiteral("0001"), passi);
}

// These fields share section "0000" with the record's keys, whereas records A, B and Z use "0001".
// The institute's two codes are written twice, in 7 and 8 and again in 12 and 13.
bool Scrive_Record_Testata_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, const QString& Progr) {
  const std::vector<Passo_Fornitura> passi{
      {6, {}, {}, [&] { return Tp_Rec; }},
      {7, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {8, {}, {}, [&] { return corsa.Inpdap_Istituto(); }},
      {9, {}, {}, [&] { return Progr; }},
      {11, {}, {}, [&] { return corsa.parametri().Cf_Dicast; }},
      {12, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {13, {}, {}, [&] { return corsa.Inpdap_Istituto(); }},
      {15, {}, {}, [] { return QStringLiteral("Inserito da Cardolite"); }},
      {16, {}, QStringLiteral("9999"), [] { return QStringLiteral("A"); }},
  };
  return scriviRecord(corsa, QStringLiteral("Scrive_Record_Testata_DMA_Voved"), gruppo::Record_D,
                      QStringLiteral("0000"), passi);
}

// The counts are plain numbers, 12 as "12", where record B pads its own to eight digits. A count
// of 0 gives "0", which is not empty and so is written.
bool Scrive_Record_Z_Coda_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, int C, int d) {
  const std::vector<Passo_Fornitura> passi{
      {1, {}, {}, [&] { return Tp_Rec; }},
      {3, {}, {}, [] { return QStringLiteral("1"); }},
      {4, {}, {}, [&] { return QString::number(C); }},
      {5, {}, {}, [&] { return QString::number(d); }},
      {8, {}, {}, [] { return QStringLiteral("A"); }},
  };
  return scriviRecord(corsa, QStringLiteral("Scrive_Record_Z_Coda_DMA_Voved"), gruppo::Record_Z,
                      QStringLiteral("0001"), passi);
}

// Fields 16 to 22 and 30 to 36 hold the same seven data of the institute; 23 to 29 follow the same
// order for the ministry, or for the institute again. Fields 37 to 43 describe the person whose
// staff id is in Capo.
bool Scrive_Record_B_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, int Prm, int Z1, int Z2, int Z3) {
  platform::Ambiente& ambiente = corsa.ambiente();
  const Parametri_DMA& p = corsa.parametri();
  // The institute that reports for itself repeats its own data where the ministry's would stand.
  const bool ministero = corsa.Cf_Istituto() != p.Cf_Dicast;
  // Nothing is kept between steps: the institute's municipality is looked up again for each field
  // built on it.
  const auto istituto = [&](int selettore) {
    QString v;
    Leggi_Id_Scuola_Istituto(ambiente, p.Istituto, v, selettore);
    return v;
  };
  const auto cifre = [&](int selettore) {
    QString v = istituto(selettore);
    Elimina_Car(v, Solo_Cifre);
    return v;
  };
  // Uses the same staff selectors as quadro D0 does for an employee: 1, 4, 5, 3, 6, and 7 for the
  // municipality.
  const auto capo = [&](int selettore) {
    QString id = p.Capo;
    QString v;
    Leggi_Id_Dipendente(ambiente, id, v, selettore);
    return Valore_Letto(v);
  };
  // Without an id there is no lookup and the value stays empty, so the field is left out.
  const auto comune = [&](const QString& id, int selettore) {
    QString v;
    if (!id.trimmed().isEmpty()) Leggi_Id_Comune(ambiente, id, selettore, v);
    return v;
  };
  // The returned function outlives this call, so it holds copies of delMinistero and suo;
  // references to these parameters would dangle. For the ministry, fields 27 to 29 get an empty
  // text and are not written.
  const auto proprio = [&](const char* delMinistero, std::function<QString()> suo) {
    return [=] { return ministero ? costante(delMinistero) : suo(); };
  };
  const auto descrizione = [&] { return istituto(0); };
  const auto catastale = [&] { return comune(istituto(3), Comune_Codice_Catastale); };
  const auto nomeComune = [&] { return comune(istituto(3), Comune_Nome); };
  const auto provincia = [&] { return comune(istituto(3), Comune_Provincia); };
  // 37 gives "00000037"; a number of more than eight digits would not be cut.
  const auto otto = [](int n) { return QString::number(n).rightJustified(8, QLatin1Char('0')); };
  const QString mese = corsa.Mese();
  // Step and field number part ways in two places. Steps 10 and 11 store one code in "0065" and
  // "0066", so steps 65 and 66 must name their own field, or a municipality's name would land
  // there. Steps 65 to 70 put name and province in "0A" and "0B" fields ending in 17, 24 or 31,
  // the numbers of the fields with the same municipality's cadastral code.
  const std::vector<Passo_Fornitura> passi{
      {1, {}, {}, [&] { return Tp_Rec; }},
      {2, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {3, {}, {}, [&] { return corsa.Inpdap_Istituto(); }},
      {4, {}, {}, [] { return QStringLiteral("1"); }},
      {6, {}, {}, [&] { return p.Cf_Dicast; }},
      {7, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {8, {}, {}, [&] { return corsa.Inpdap_Istituto(); }},
      {10, QStringLiteral("0065"), {}, [&] { return p.Codice_Ateco; }},
      {11, QStringLiteral("0066"), {}, [&] { return p.Codice_Ateco; }},
      {12, {}, {}, [] { return QStringLiteral("15"); }},
      {13, {}, {}, [&] { return corsa.Cf_Istituto(); }},
      {15, {}, {}, [&] { return QStringLiteral("01/") + mese + QLatin1Char('/') + p.Anno; }},
      {16, {}, {}, descrizione},
      {17, {}, {}, catastale},
      {18, {}, {}, [&] { return istituto(4); }},
      {19, {}, {}, [&] { return istituto(8); }},
      {20, {}, {}, [&] { return cifre(5); }},
      {21, {}, {}, [&] { return cifre(6); }},
      {22, {}, {}, [&] { return istituto(7); }},
      {23, {}, {}, proprio("MINISTERO DELLA PUBBLICA ISTRUZIONE", descrizione)},
      {24, {}, {}, proprio("H501", catastale)},
      {25, {}, {}, proprio("VIA TRASTEVERE", [&] { return istituto(4); })},
      {26, {}, {}, proprio("00153", [&] { return istituto(8); })},
      {27, {}, {}, proprio("", [&] { return cifre(5); })},
      {28, {}, {}, proprio("", [&] { return cifre(6); })},
      {29, {}, {}, proprio("", [&] { return istituto(7); })},
      {30, {}, {}, descrizione},
      {31, {}, {}, catastale},
      {32, {}, {}, [&] { return istituto(4); }},
      {33, {}, {}, [&] { return istituto(8); }},
      {34, {}, {}, [&] { return cifre(5); }},
      {35, {}, {}, [&] { return cifre(6); }},
      {36, {}, {}, [&] { return istituto(7); }},
      {37, {}, {}, [&] { return capo(1); }},
      {38, {}, {}, [&] { return capo(4); }},
      {39, {}, {}, [&] { return capo(5); }},
      {40, {}, {}, [&] { return capo(3); }},
      {41, {}, {}, [&] { return capo(6); }},
      {42, {}, {}, [&] { return comune(capo(7), Comune_Nome); }},
      {43, {}, {}, [&] { return comune(capo(7), Comune_Provincia); }},
      {44, {}, {}, [] { return QStringLiteral("1"); }},
      {45, {}, {}, [&] { return otto(Prm); }},
      {46, {}, {}, [&] { return otto(Z1); }},
      {47, {}, {}, [&] { return otto(Z2); }},
      {48, {}, {}, [&] { return otto(Z3); }},
      {50, {}, {}, [] { return QStringLiteral("0"); }},
      {56, {}, {}, [] { return QStringLiteral("00000000"); }},
      {57, {}, {}, [] { return QStringLiteral("00000000"); }},
      {58, {}, {}, [] { return QStringLiteral("00000000"); }},
      {59, {}, {}, [] { return QStringLiteral("00000000"); }},
      {64, {}, {}, [] { return QStringLiteral("A"); }},
      {65, QStringLiteral("0A17"), {}, nomeComune},
      {66, QStringLiteral("0A24"), {}, proprio("ROMA", nomeComune)},
      {67, QStringLiteral("0A31"), {}, nomeComune},
      {68, QStringLiteral("0B17"), {}, provincia},
      {69, QStringLiteral("0B24"), {}, proprio("RM", provincia)},
      {70, QStringLiteral("0B31"), {}, provincia},
  };
  return scriviRecord(corsa, QStringLiteral("Scrive_Record_B_DMA_Voved"), gruppo::Record_B,
                      QStringLiteral("0001"), passi);
}

}  // namespace returns::dma
