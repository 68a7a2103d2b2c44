/*
 * Reads the CUD of one person from tb_sti_st_mod and adds up its amounts. The first field read
 * loads the person's rows for the school, year and month into the Cud_Dipendente, and later reads
 * are answered from there. The sums go through that reader field by field, and the section test
 * runs them over fixed lists of field ranges. Cod_Key2 is shared state: the sums take their row
 * from it and the INPDAP block moves it. A fault in one field is shown as a message and the sum
 * goes on with the next field.
 */
#include "returns/m770/cud_dipendente.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "returns/m770/campi_record_g.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace {

namespace codici = platform::codici;

// The host compares its text keys without regard to case; so do the rows kept.
QString chiaveCampo(const QString& key2, const QString& modulo, const QString& gruppo, const QString& campo,
                    const QString& sub) {
  // The same function builds the key when a row is stored and when it is looked up, so both sides
  // must pass the five parts in this order. The "|" keeps neighbouring parts from running
  // together: "1" and "23" differ from "12" and "3".
  return (key2 + QLatin1Char('|') + modulo + QLatin1Char('|') + gruppo + QLatin1Char('|') + campo +
          QLatin1Char('|') + sub)
      .toUpper();
}

// Holds exactly the values the query filters on, so a change of school, year or month reloads the
// rows even for the same person. Row key and model are left out because the rows of all of them
// are loaded together.
QString chiavePersona(const Cud_Dipendente& cud) {
  return (cud.Dip_Id + QLatin1Char('|') + cud.Anno_Sel + QLatin1Char('|') + cud.Id_Scuola + QLatin1Char('|') +
          cud.Mese)
      .toUpper();
}

// One query for all the person's rows of the month; the first row of each field address wins, as
// the first row of a field-by-field read would.
void caricaRighe(platform::Ambiente& ambiente, Cud_Dipendente& cud) {
  const QString chiave = chiavePersona(cud);
  if (cud.Lette.Chiave == chiave) return;
  // The old rows go before the query runs. If it throws, the key stays empty too, so no values of
  // another person remain and the next read tries the query again.
  cud.Lette = {};
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, fs_stm_scam, "
                     "fs_stm_cam_s FROM tb_sti_st_mod WHERE fs_stm_dip_id = ? AND fs_stm_anno_sel = ? AND "
                     "fs_stm_key = ? AND fs_stm_mese = ? ORDER BY fs_stm_anno, fs_stm_key1"),
      {cud.Dip_Id, cud.Anno_Sel, cud.Id_Scuola, cud.Mese});
  for (; !rs.eof(); rs.moveNext()) {
    const QString k =
        chiaveCampo(rs.text(QStringLiteral("fs_stm_key2")), rs.text(QStringLiteral("fs_stm_stbst_id")),
                    rs.text(QStringLiteral("fs_stm_gru")), rs.text(QStringLiteral("fs_stm_stbcam_id")),
                    rs.text(QStringLiteral("fs_stm_scam")));
    // Several rows can share one field address; the ORDER BY on fs_stm_anno and fs_stm_key1
    // decides which comes first, and this test keeps that one. A plain insert would let the last
    // row win.
    if (!cud.Lette.Valori.contains(k)) cud.Lette.Valori.insert(k, rs.value(QStringLiteral("fs_stm_cam_s")));
  }
  // Set only after the loop has ended, so a load that breaks off halfway does not pass for a
  // complete one.
  cud.Lette.Chiave = chiave;
}

void sommaCampi(const QString& nome, platform::Ambiente& ambiente, Cud_Dipendente& cud, int primo, int ultimo,
                const QString& sub, const QString& gruppo, double& totale) {
  for (int n = primo; n <= ultimo; ++n) {
    // The try stands inside the loop so that one bad field costs only its own amount. Field ids
    // have four digits in the table key: n = 12 is looked up as "0012".
    try {
      int nonTrovato = 0;
      QString valore;
      Leggi_Campo_Cud_Dipendente(ambiente, cud, QStringLiteral("NU"), nonTrovato, cud.Cod_Key2,
                                 cud.Cod_Modulo, gruppo, QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')),
                                 sub, valore);
      if (nonTrovato != 0) continue;
      const std::optional<double> numero = platform::text::parseNumber(valore);
      if (!numero) throw platform::Errore(codici::TipoNonCorrispondente);
      totale += *numero;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  }
}

}  // namespace

// Year, school, month and model stay as they are. The row key goes back to the main row, in case
// the person before was left on a repeated section.
void Cud_Dipendente::Nuovo_Dipendente(const QString& id, const QString& cognome, const QString& nome) {
  Dip_Id = id;
  Cognome = cognome;
  Nome = nome;
  Cod_Key2 = QStringLiteral("0001");
  Lette = {};
}

void Leggi_Campo_Cud_Dipendente(platform::Ambiente& ambiente, Cud_Dipendente& cud, const QString& Tipo,
                                int& Non_Trovato, const QString& Key2, const QString& Modulo,
                                const QString& Gruppo, const QString& Id_Campo, const QString& Sub,
                                QString& Valore) {
  // Both outputs are cleared before anything can fail, so the caller never sees the value of an
  // earlier read.
  Non_Trovato = 0;
  Valore.clear();
  try {
    caricaRighe(ambiente, cud);
    const auto riga = cud.Lette.Valori.constFind(chiaveCampo(Key2, Modulo, Gruppo, Id_Campo, Sub));
    if (riga == cud.Lette.Valori.cend()) {
      Non_Trovato = 1;
      return;
    }
    // A row that exists with a Null value is a fault, not a missing field: the message is shown,
    // the value stays empty and Non_Trovato stays 0.
    if (riga->isNull()) throw platform::Errore(codici::UsoNonValidoNull);
    Valore = riga->toString();
    // A blank value skips the conversion and is given back as stored. For a text that is no number
    // the throw comes after the assignment, so Valore keeps the stored text.
    if (Tipo == QLatin1String("NU") && !Valore.trimmed().isEmpty()) {
      const std::optional<double> numero = platform::text::parseNumber(Valore);
      if (!numero) throw platform::Errore(codici::TipoNonCorrispondente);
      Valore = platform::text::valueToText(QVariant(*numero));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Campo_Cud_Dipendente"), e);
  }
}

void Verifica_Campi(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Primo, int Ultimo,
                    const QString& Sub, const QString& Gruppo, double& Totale) {
  sommaCampi(QStringLiteral("Verifica_Campi"), ambiente, cud, Primo, Ultimo, Sub, Gruppo, Totale);
}

void Somma_Campi(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Primo, int Ultimo, const QString& Sub,
                 const QString& Gruppo, double& Totale) {
  sommaCampi(QStringLiteral("Somma_Campi"), ambiente, cud, Primo, Ultimo, Sub, Gruppo, Totale);
}

// One total runs through all the blocks of the section asked for. Each block fixes its field
// group: the fiscal ranges read group "0001", the others "0002". Sections 1 to 3 read the row that
// Cod_Key2 names on entry.
void Verifica_Se_Da_Trattare(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Sezione, int Prima,
                             int Ultima, int& Salta) {
  struct Intervallo {
    int primo;
    int ultimo;
    const char* sub;
  };
  // The fiscal part: two lines stand twice, and count twice.
  static const Intervallo bloccoA[] = {
      {1, 2, "0001"},     {10, 11, "0001"},   {12, 12, "0002"},   {12, 12, "0001"},  {15, 15, "0001"},
      {13, 14, "0001"},   {15, 15, "0002"},   {22, 22, "0002"},   {16, 18, "0001"},  {22, 22, "0003"},
      {22, 22, "0005"},   {22, 22, "0004"},   {30, 30, "0001"},   {42, 42, "0001"},  {32, 33, "0001"},
      {255, 255, "0001"}, {35, 35, "0002"},   {24, 24, "0001"},   {36, 37, "0001"},  {43, 43, "0001"},
      {256, 256, "0001"}, {44, 44, "0001"},   {6, 6, "0001"},     {28, 28, "0001"},  {29, 29, "0001"},
      {3, 3, "0002"},     {23, 23, "0001"},   {81, 81, "0001"},   {38, 38, "0001"},  {39, 41, "0001"},
      {77, 79, "0001"},   {22, 22, "0004"},   {30, 30, "0001"},   {69, 73, "0001"},  {52, 55, "0001"},
      {62, 63, "0001"},   {109, 109, "0001"}, {64, 64, "0001"},   {97, 97, "0001"},  {65, 65, "0001"},
      {99, 99, "0001"},   {66, 66, "0001"},   {101, 104, "0001"}, {136, 136, "0001"}};
  static const Intervallo bloccoB[] = {{159, 159, "0001"}, {53, 54, "0001"}};
  static const Intervallo bloccoC[] = {{59, 62, "0001"}};

  Salta = 0;
  double totale = 0;
  const auto somma = [&](const auto& blocco, const char* gruppo) {
    for (const Intervallo& i : blocco) {
      try {
        Verifica_Campi(ambiente, cud, i.primo, i.ultimo, QString::fromLatin1(i.sub),
                       QString::fromLatin1(gruppo), totale);
      } catch (const std::exception& e) {
        Mostra_Errore_Nella_Sub(ambiente, QStringLiteral("Verifica_Se_Da_Trattare"), e);
      }
    }
  };
  const auto bloccoD = [&] {
    for (int n = Prima; n <= Ultima; ++n) {
      // Each pass reads fields 170 to 179 of another row: with Prima 1 and Ultima 3 the keys are
      // "0001", "0002" and "0003". Only the last digit of n is used, which keeps the key at four
      // characters.
      cud.Cod_Key2 = QStringLiteral("000") + QString::number(n % 10);
      const Intervallo riga[] = {{170, 179, "0001"}};
      somma(riga, "0002");
    }
    // Verifica_Campi takes the row from Cod_Key2, so without this reset the next reader would
    // still be on the last INPDAP row.
    cud.Cod_Key2 = QStringLiteral("0001");
  };
  switch (Sezione) {
    case 1: somma(bloccoA, "0001"); break;
    case 2: somma(bloccoB, "0002"); break;
    case 3: somma(bloccoC, "0002"); break;
    case 4: bloccoD(); break;
    case 9:
      somma(bloccoA, "0001");
      somma(bloccoB, "0002");
      somma(bloccoC, "0002");
      bloccoD();
      break;
    default: break;
  }
  if (totale == 0) Salta = 1;
}

}  // namespace returns::m770
