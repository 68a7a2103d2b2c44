#pragma once

// VOVED's evaluation tables: the per-subject rows of tb_alu_vad and tb_sce_vad (school, year,
// student, time fraction, subject) and the overall row of tb_alu_vam (school, year, student, time
// fraction). The scrutiny votes of the primary schools ("EE") live in tb_alu_vad, those of every
// other order in tb_sce_vad.

#include <QString>

#include <array>
#include <memory>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

// "tb_alu_vad" for the school order "EE" (compared exactly), "tb_sce_vad" for any other.
QString Tabella_Voti(const QString& ordine);

// The statements a Tabelle_Valutazioni has joined, kept ready for its later writes.
struct Testi_Scrittura_Val;

struct Chiave_Materia {
  QString scuola, anno, alunno, frazione, materia;
};

struct Chiave_Alunno {
  QString scuola, anno, alunno, frazione;
};

// What is written into a per-subject row: the four vote ids (an empty one leaves its slot as it
// is), the absence hours and the progressive as digits (always written, empty as 0), the text (an
// empty one leaves it as it is; never written into tb_sce_vad).
struct Voti_Materia {
  std::array<QString, 4> voti;
  QString ore;
  QString progressivo;
  QString testo;
};

// A per-subject row as the class export reads it.
struct Lettura_Materia {
  int Esito = 1;                                         // 0 found, 1 no row
  QString Voti_Letti = QString(16, QLatin1Char(' '));   // four fields of four, the id at the start
  QString Ore_Assenza = QStringLiteral("000");          // the last three digits
};

// The routines of the scrutiny exchange over the three tables, for one selection: the school order
// chooses the table of the scrutiny votes, the class and the outcome flag of the time fraction
// where the overall evaluation goes. Each call stands alone. Reads and writes throw the database's
// error: the caller decides (an import rolls its transaction back).
class Tabelle_Valutazioni {
 public:
  Tabelle_Valutazioni(platform::Ambiente& ambiente, QString ordine, QString idClasse = {}, int frazConEsito = 0);

  const QString& ordine() const { return ordine_; }

  // The scrutiny row (tb_alu_vad for "EE", else tb_sce_vad); the votes only with Modo 1.
  Lettura_Materia Legge_Id_Materia_Su_Tb_Sce_Vad(int Modo, const Chiave_Materia& chiave) const;
  // 0 when tb_alu_vad has the row, 1 when not.
  int Legge_Id_Materia_Su_Tb_Alu_Vad(const Chiave_Materia& chiave) const;
  // 0 when tb_alu_vam has the row, 1 when not.
  int Legge_Id_Su_Tb_Alu_Vam(const Chiave_Alunno& chiave) const;

  // Aggiorna 0 adds the row, 1 changes the row of the key; a change whose row has gone writes
  // nothing.
  void Scrive_Voti_Su_Tb_Sce_Vad(int Aggiorna, const Chiave_Materia& chiave, const Voti_Materia& voti) const;
  void Scrive_Voti_Su_Tb_alu_Vad(int Aggiorna, const Chiave_Materia& chiave, const Voti_Materia& voti) const;
  // The state, the text and the date (yyyy-mm-dd) each written only when not empty. For an "MM"
  // school, a class ending in "3" and the time fraction with the outcome, the text is the
  // eligibility vote and goes into fs_vam_vt_idon instead.
  void Scrive_Su_Tb_alu_Vam(int Aggiorna, const Chiave_Alunno& chiave, const QString& stato, const QString& testo,
                            const QString& data) const;

  // Each look-up and write pair as one step on the row's key: the row is changed when it is
  // there, added when it is not.
  void Registra_Voti_Su_Tb_Sce_Vad(const Chiave_Materia& chiave, const Voti_Materia& voti) const;
  void Registra_Voti_Su_Tb_Alu_Vad(const Chiave_Materia& chiave, const Voti_Materia& voti) const;
  void Registra_Su_Tb_Alu_Vam(const Chiave_Alunno& chiave, const QString& stato, const QString& testo,
                              const QString& data) const;

 private:
  platform::Ambiente& ambiente_;
  QString ordine_;
  QString idClasse_;
  int frazConEsito_;
  std::shared_ptr<Testi_Scrittura_Val> testi_;
};

}  // namespace exchange::scrutiny
