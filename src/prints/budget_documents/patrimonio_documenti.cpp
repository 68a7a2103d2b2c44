// The presumed administrative surplus of the annual programme and the asset account of the year.

#include "prints/budget_documents/cifre_bilancio.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"

namespace prints::budget_documents {

using cifre::somma;

// Gives its result through avanzo, which can end in three states: a number, 0 or Null.
// Avanzo_Presunto relies on telling Null apart from the other two.
void Cifre_Bilancio::Select_Da_Sit_Amm_Presunta(QVariant& avanzo) {
  const QString nome = QStringLiteral("Select_Da_Sit_Amm_Presunta");
  // This 0 stands when the school has no row for the year, and also when a read fails midway,
  // because the sum is kept in s and copied to avanzo only at the end.
  avanzo = 0.0;
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_sitamm"),
        QStringLiteral("SELECT * FROM tb_cnt_sitamm WHERE fs_sitamm_sc = ? AND fs_sitamm_anno = ?"), {scuola(), anno()});
    if (sit.eof()) return;
    // Added left to right, each with its sign; one Null column makes the whole surplus Null.
    static const std::pair<const char*, int> colonne[] = {
        {"fdc_sitamm_fdoc", 1},  {"fdc_sitamm_risc_c", 1}, {"fdc_sitamm_risc_r", 1}, {"fdc_sitamm_pag_c", -1},
        {"fdc_sitamm_pag_r", -1}, {"fdc_sitamm_ra_es", 1},  {"fdc_sitamm_ra_ap", 1},   {"fdc_sitamm_rp_es", -1},
        {"fdc_sitamm_rp_ap", -1}, {"fdc_sitamm_risc_p", 1}, {"fdc_sitamm_pag_p", -1},  {"fdc_sitamm_vra", 1},
        {"fdc_sitamm_vrp", -1}};
    double s = 0;
    for (const auto& [colonna, segno] : colonne) {
      const QVariant v = sit.value(QString::fromLatin1(colonna));
      if (v.isNull()) {
        avanzo = QVariant();
        return;
      }
      s = somma(s, segno * v.toDouble());
    }
    avanzo = s;
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

std::optional<Valore_Campo> Cifre_Bilancio::Avanzo_Presunto() {
  QVariant avanzo;
  Select_Da_Sit_Amm_Presunta(avanzo);
  if (avanzo.isNull())
    throw platform::Errore(platform::codici::UsoNonValidoNull,
                           platform::descrizioneErrore(platform::codici::UsoNonValidoNull), QStringLiteral("tb_cnt_sitamm"));
  return cifre::numero(avanzo.toDouble());
}

// Fills elements 0 to 4 of the two vectors: side A with items A, B, C goes to 0, 1, 2 and side P
// with items A, B to 3, 4. So side P, item B lands in element 4. Values are assigned, not added,
// so a later row for the same item replaces the earlier one.
void Cifre_Bilancio::Select_Da_Conto_Patrimoniale() {
  const QString nome = QStringLiteral("Select_Da_Conto_Patrimoniale");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_cpatri"),
        QStringLiteral("SELECT * FROM tb_cnt_cpatri WHERE fs_cpatri_sc = ? AND fs_cpatri_anno = ? ORDER BY fs_cpatri_eu"),
        {scuola(), anno()});
    scorri(nome, sit, [&] {
      const QString lato = sit.text(QStringLiteral("fs_cpatri_eu"));
      const QString voce = sit.text(QStringLiteral("fs_cpatri_id"));
      int e = -1;
      if (lato == QLatin1String("A")) {
        if (voce == QLatin1String("A")) e = 0;
        else if (voce == QLatin1String("B")) e = 1;
        else if (voce == QLatin1String("C")) e = 2;
      } else if (lato == QLatin1String("P")) {
        if (voce == QLatin1String("A")) e = 3;
        else if (voce == QLatin1String("B")) e = 4;
      }
      // Rows with another side or item are passed over, which also keeps -1 from being used as an
      // index.
      if (e < 0) return;
      // Each value on its own: a bad one leaves its element as it was.
      try {
        Vet_Patrimonio_Iniziale[std::size_t(e)] = cifre::importo(sit, QStringLiteral("fdc_cpatri_ini"));
      } catch (const std::exception& ex) {
        errore(nome, ex);
      }
      Vet_Patrimonio_Variazioni[std::size_t(e)] = cifre::importo(sit, QStringLiteral("fdc_cpatri_var"));
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// The codes come in blocks of ten from 760: opening values, changes, then closing values. Code 784
// gives n = 24, so set 2 and figure 4: the closing total of elements 0, 1 and 2. With openings
// 100, 50, 20 and changes 10, -5, 0 it is 110 + 45 + 20 = 175.
std::optional<Valore_Campo> Cifre_Bilancio::Patrimonio(int codice) const {
  const int n = codice - 760;
  const int insieme = n / 10;
  const int k = n % 10;
  // Figures 8 and 9 of a block do not exist, so 768 or 779 has no value.
  if (n < 0 || insieme > 2 || k >= 8) return std::nullopt;
  std::array<double, 5> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (insieme == 0) v[i] = Vet_Patrimonio_Iniziale[i];
    else if (insieme == 1) v[i] = Vet_Patrimonio_Variazioni[i];
    else v[i] = somma(Vet_Patrimonio_Iniziale[i], Vet_Patrimonio_Variazioni[i]);
  }
  double valore = 0;
  switch (k) {
    case 0: valore = v[0]; break;
    case 1: valore = v[1]; break;
    case 2: valore = somma(v[0], v[1]); break;
    case 3: valore = v[2]; break;
    case 4: valore = somma(somma(v[0], v[1]), v[2]); break;
    case 5: valore = v[3]; break;
    case 6: valore = v[4]; break;
    default: valore = somma(v[3], v[4]); break;
  }
  return cifre::numero(valore);
}

}  // namespace prints::budget_documents
